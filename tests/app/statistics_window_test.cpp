/*
 * Drives a main window by keys, menu entries and direct calls, then looks at what it left behind:
 * the rows in the statistics folder, the dialog that lists them and the notice in the status bar.
 * A game gets its row when it is won or left with a move played, so the tests win, restart,
 * replace or close before they read. The fake clock sets both the deal's number and the stored
 * times, and the timer is run out to land each flight. The last tests replace the fixture's window
 * by one over a folder prepared to fail.
 */
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTableWidget>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/statistics_dialog.h"
#include "app/statistics_notice_bar.h"
#include "app/verdict_line.h"
#include "app/window_fixture.h"
#include "hints/move_evaluator.h"
#include "hints/solver_attempt.h"
#include "model/record_text.h"
#include "play/statistics_recorder.h"
#include "record/game_record_commands.h"
#include "stats/statistics_store.h"
#include "support/dealt_board.h"

namespace zeilade {
namespace {

using stats::GameResult;
using stats::GameRow;
using stats::GameSource;

class StatisticsWindow : public testing::WindowTest {
 protected:
  // The stored games, newest first.
  std::vector<GameRow> Stored() {
    // Opens the store a second time, apart from the window's own. When none can be opened the list
    // is empty, so the caller sees no games rather than an error.
    std::optional<stats::StatisticsStore> store =
        stats::StatisticsStore::OpenForReading(statisticsFolder.path().toStdString());
    return store ? store->LastGames(50) : std::vector<GameRow>{};
  }

  // A move by hand: the first the hint would consider.
  void PlayByHand() { PlayFirstCandidate(MoveBy::Player); }
  // Takes the first entry of the candidate list and plays it from the card's cell to the gap's.
  // The ASSERT macros need a void function, and on failure they leave only this helper, not the
  // test that called it.
  void PlayFirstCandidate(MoveBy by) {
    ScoredCandidate candidates[kMostCandidates];
    ASSERT_GT(ListCandidates(session().board(), candidates), 0);
    const ScoredCandidate& first = candidates[0];
    ASSERT_TRUE(
        session().Play({{first.cardCol, first.cardRow}, {first.gapCol, first.gapRow}}, by).moved);
    // Lands the card, so that the next key does not meet a flight still under way.
    timer.RunOut();
  }

  // The statistics' notice as the status bar shows it; empty when none is.
  QString NoticeShown() const {
    auto* notice = window->statusBar()->findChild<StatisticsNoticeBar*>();
    return notice ? notice->text() : QString();
  }
  // Call it only while a notice is shown: the button is looked up by its object name and clicked
  // without a null check.
  void ConfirmNotice() {
    window->statusBar()->findChild<QPushButton*>("statisticsNoticeOk")->click();
  }

  // Takes the visible dialog among the window's children, because one closed earlier may still be
  // among them. Null means the menu entry opened none.
  StatisticsDialog* OpenDialogFromMenu() {
    ClickMenuEntry("optionsMenu", "showStatistics");
    for (StatisticsDialog* dialog : window->findChildren<StatisticsDialog*>())
      if (dialog->isVisible()) return dialog;
    return nullptr;
  }
};

// Game 1200 as "Neues Spiel" deals it at 12:00 with the counter at 5: the
// hint's attempt wins it. Its record, as a file would hold it.
std::vector<std::string> WinningRecordOf1200() {
  // A session with a clock of its own, so the attempt leaves the window's game and clock alone.
  FakeClock clock;
  clock.SetTime(12, 0);
  clock.counter = 5;
  GameSession attempt(clock);
  attempt.NewGame();
  // EXPECT, because ASSERT cannot stand in a function that returns a value; the lines are returned
  // even if the attempt fails.
  EXPECT_TRUE(PlayAttempt(attempt).solved);
  return RecordLines(attempt.gameNumber(), attempt.record());
}

// Puts a newline between lines and none at the end, so "a" and "b" give "a\nb". This is the form
// in which a row keeps its record.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

TEST_F(StatisticsWindow, AGameWonByReplayingARecordIsKeptAndOpensAgainFromTheDialog) {
  const std::vector<std::string> lines = WinningRecordOf1200();
  const std::string path = statisticsFolder.filePath(QStringLiteral("NR001200.ZLD")).toStdString();
  {
    // The file has CR LF line ends, though the stored record is expected with LF alone. The inner
    // block closes the stream, so everything is written before the window reads the file.
    std::ofstream file(path);
    for (const std::string& line : lines) file << line << "\r\n";
  }
  window->OpenRecordFile(path);
  const int moves = session().record().lastMove;
  ASSERT_EQ(moves, static_cast<int>(lines.size()) - 1);
  // Set after the file is opened and before the first step. As startedAt must be this value, a
  // game starts with its first move and not with its loading.
  clock.epochSeconds = 1'800'000'100;
  // Each V steps one move forward in the loaded record. These steps count as moves but not as
  // hints.
  for (int i = 0; i < moves; ++i) {
    TypeKey('V');
    timer.RunOut();
  }
  ASSERT_TRUE(session().Finished());

  std::vector<GameRow> rows = Stored();
  ASSERT_EQ(rows.size(), 1u) << "the untouched start-up deal is no game";
  EXPECT_EQ(rows[0].number, 1200);
  EXPECT_EQ(rows[0].source, GameSource::File);
  EXPECT_EQ(rows[0].result, GameResult::Won);
  EXPECT_EQ(rows[0].moves, moves);
  EXPECT_EQ(rows[0].hints, 0);
  EXPECT_EQ(rows[0].startedAt, 1'800'000'100);
  EXPECT_EQ(rows[0].record, Joined(lines));

  // Taken back and won again, the game is not counted twice.
  TypeKey('Z');
  timer.RunOut();
  TypeKey('V');
  timer.RunOut();
  EXPECT_EQ(Stored().size(), 1u);

  // The win is stored already and the new deal is untouched, so neither adds a row and the dialog
  // still shows one game played.
  window->NewGame();
  StatisticsDialog* dialog = OpenDialogFromMenu();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->findChild<QLabel*>("played")->text(), "1");
  EXPECT_EQ(dialog->findChild<QLabel*>("won")->text(), "1");
  QTableWidget* best = dialog->findChild<QTableWidget*>("bestWins");
  ASSERT_EQ(best->rowCount(), 1);
  EXPECT_EQ(best->item(0, 0)->text(), "1200");
  best->selectRow(0);
  dialog->findChild<QPushButton*>("openGame")->click();

  // A won row brings its record back: moveIndex 1 stands before the first move, so the board is
  // the fresh deal, with all the moves of the win still ahead.
  EXPECT_EQ(session().gameNumber(), 1200);
  EXPECT_EQ(session().board(), testing::DealtBoard(1200));
  EXPECT_EQ(session().record().moveIndex, 1);
  EXPECT_EQ(session().record().lastMove, moves);
  EXPECT_EQ(window->recordFile().RecordBuffer(), lines);
  TypeKey('V');
  timer.RunOut();
  EXPECT_EQ(session().record().moveIndex, 2) << "the forward step replays the win";
}

TEST_F(StatisticsWindow, GamesLeftForAnotherOrByClosingAreAbandoned) {
  // 1207, the clock's: a hint, a move by hand, one taken back; then left
  // for a new game.
  clock.epochSeconds = 1000;
  // At 1000 T makes one move and one hint. The move by hand raises moves to 2, and Z adds an undo
  // without lowering moves, which gives the 2, 1, 1 expected below.
  TypeKey('T');
  timer.RunOut();
  clock.epochSeconds = 1010;
  PlayByHand();
  TypeKey('Z');
  timer.RunOut();
  // 9:06 makes the next deal 906. The second clock stays at 1020, which is thus both the end of
  // 1207 and the start of 77.
  clock.SetTime(9, 6);
  clock.epochSeconds = 1020;
  window->NewGame();
  // 906 untouched, then restarted: no game. A chosen 77 with one move,
  // judged lost, then restarted: the restart leaves it.
  window->RestartGame();
  session().ChooseNumber(77);
  PlayByHand();
  // The recorder is told directly, without waiting for a search. The verdict does not end the
  // game: its row ends at 1030, with the restart.
  window->statisticsRecorder().OnPositionLost();
  clock.epochSeconds = 1030;
  window->RestartGame();
  // 77 again from its restart, one move, then the window closes.
  PlayByHand();
  clock.epochSeconds = 1040;
  window->close();

  const std::vector<GameRow> rows = Stored();
  ASSERT_EQ(rows.size(), 3u);
  struct Expected {
    std::uint16_t number;
    GameSource source;
    GameResult result;
    int moves, hints, undos;
    stats::Seconds started, ended;
  };
  // In the order Stored returns them, newest first. 906 is missing because no move was made in it,
  // and 77 stays a chosen game after its restart.
  const Expected expected[] = {
      {77, GameSource::Chosen, GameResult::Abandoned, 1, 0, 0, 1030, 1040},
      {77, GameSource::Chosen, GameResult::Unsolvable, 1, 0, 0, 1020, 1030},
      {1207, GameSource::Clock, GameResult::Abandoned, 2, 1, 1, 1000, 1020},
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i].number, expected[i].number);
    EXPECT_EQ(rows[i].source, expected[i].source);
    EXPECT_EQ(rows[i].result, expected[i].result);
    EXPECT_EQ(rows[i].moves, expected[i].moves);
    EXPECT_EQ(rows[i].hints, expected[i].hints);
    EXPECT_EQ(rows[i].undos, expected[i].undos);
    EXPECT_EQ(rows[i].startedAt, expected[i].started);
    EXPECT_EQ(rows[i].endedAt, expected[i].ended);
    EXPECT_TRUE(rows[i].record.empty());
  }
}

// A move of the solution counts in solutionMoves and in moves as well, so the two are not to be
// added up.
TEST_F(StatisticsWindow, SolutionMovesAreCountedApart) {
  PlayFirstCandidate(MoveBy::Solution);
  window->NewGame();
  const std::vector<GameRow> rows = Stored();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].solutionMoves, 1);
  EXPECT_EQ(rows[0].moves, 1);
}

TEST_F(StatisticsWindow, TheDialogListsTheGamesAndForgetsThemAfterAReset) {
  PlayByHand();
  window->NewGame();
  StatisticsDialog* dialog = OpenDialogFromMenu();
  ASSERT_NE(dialog, nullptr);
  QTableWidget* last = dialog->findChild<QTableWidget*>("lastGames");
  ASSERT_EQ(last->rowCount(), 1);
  EXPECT_EQ(last->item(0, 0)->text(), "1207");
  EXPECT_EQ(last->item(0, 2)->text(), "aufgegeben");

  // Opening a game that was not won deals its number as a chosen one.
  last->selectRow(0);
  dialog->findChild<QPushButton*>("openGame")->click();
  EXPECT_EQ(session().gameNumber(), 1207);
  EXPECT_EQ(session().board(), testing::DealtBoard(1207));

  dialog = OpenDialogFromMenu();
  ASSERT_NE(dialog, nullptr);
  // The signal is sent by hand, so the test starts where the dialog passes the request on. The
  // open dialog must show the change without being opened again.
  emit dialog->resetRequested();
  EXPECT_EQ(dialog->findChild<QLabel*>("played")->text(), "0");
  EXPECT_TRUE(Stored().empty());
}

// Statistics that cannot be kept never stop the game: the status bar says
// so once, and the board keeps its size.
TEST_F(StatisticsWindow, AnUnwritableFolderIsToldOnceAndTheGameGoesOn) {
  // A plain file stands where the parent folder should be, so the folder below it cannot be
  // created, whatever rights the user running the test has.
  const std::filesystem::path file =
      statisticsFolder.filePath(QStringLiteral("file")).toStdString();
  std::ofstream(file) << "x";
  window.reset();
  window = std::make_unique<MainWindow>(Desktop{.clock = &clock,
                                                .dialogs = &dialogs,
                                                .pump = &pump,
                                                .flightTimer = &timer,
                                                .settings = &settings,
                                                .statisticsFolder = file / "zeilade"});
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  // rfind from position 0 can match only at the start, so this compares the beginning and leaves
  // the path and the reason open.
  EXPECT_EQ(NoticeShown().toStdString().rfind("Ohne Statistik: Die Statistik \"", 0), 0u)
      << NoticeShown().toStdString();
  EXPECT_EQ(window->centralWidget()->size(), QSize(863, 629));

  ConfirmNotice();
  // Two games left with a move in each would both have been stored; neither may bring the
  // confirmed notice back.
  PlayByHand();
  window->NewGame();
  PlayByHand();
  window->RestartGame();
  EXPECT_EQ(NoticeShown(), "");
  EXPECT_EQ(session().gameNumber(), 1207);

  // Without a store no dialog is made at all, and the player gets a message box instead.
  window->ShowStatistics();
  EXPECT_EQ(window->findChild<StatisticsDialog*>(), nullptr);
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Notice),
            std::vector<std::string>{"In dieser Sitzung wird keine Statistik geführt."});
}

// The player who chose English reads the notice in English.
TEST_F(StatisticsWindow, AMovedAsideFileIsToldInTheWindowsLanguage) {
  const std::filesystem::path folder = statisticsFolder.path().toStdString();
  // The first window works in this same folder, so it goes before the file is overwritten.
  window.reset();
  std::ofstream(folder / "statistik.sqlite") << "kein Datenbankinhalt";
  // Chosen before the window is made, since the notice comes up at its start.
  settings.SetLanguage(QStringLiteral("en"));
  window = std::make_unique<MainWindow>(Desktop{.clock = &clock,
                                                .dialogs = &dialogs,
                                                .pump = &pump,
                                                .flightTimer = &timer,
                                                .settings = &settings,
                                                .statisticsFolder = folder});
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  const std::string shown = NoticeShown().toStdString();
  EXPECT_EQ(shown.rfind("The statistics file was damaged and now lies at \"" +
                            (folder / "statistik-defekt-").string(),
                        0),
            0u)
      << shown;
  EXPECT_TRUE(shown.ends_with(".sqlite\"; a new one was made")) << shown;
}

// The notice is read in full beside the verdict line: wrapped over as many
// lines as it takes, the board keeping its size, no status tip of a menu
// taking it away, until the player confirms it.
TEST_F(StatisticsWindow, TheNoticeStaysWholeBesideTheVerdictLineUntilConfirmed) {
  window.reset();
  // 150 letters make the path too long for one line of the status bar, yet keep the name within
  // the usual limit of 255.
  const std::string deep(150, 'x');
  const std::filesystem::path folder = statisticsFolder.path().toStdString() + "/" + deep;
  // SQLite keeps its shared memory under this name. A folder in that place makes the opening fail,
  // and creating it creates the parent folder too.
  std::filesystem::create_directories(folder / "statistik.sqlite-shm");
  window = std::make_unique<MainWindow>(Desktop{.clock = &clock,
                                                .dialogs = &dialogs,
                                                .pump = &pump,
                                                .flightTimer = &timer,
                                                .settings = &settings,
                                                .statisticsFolder = folder});
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  // Time for the layout to wrap the text before anything is measured.
  QTest::qWait(50);
  const QSize board = window->centralWidget()->size();
  auto* notice = window->statusBar()->findChild<StatisticsNoticeBar*>();
  ASSERT_NE(notice, nullptr);
  const QString text = notice->text();
  EXPECT_TRUE(
      text.endsWith(QStringLiteral("kann nicht geöffnet werden. Der Name bezeichnet "
                                   "einen Ordner")))
      << text.toStdString();
  auto* label = notice->findChild<QLabel*>("statisticsNoticeText");
  // heightForWidth gives the height the wrapped text needs at the label's present width.
  EXPECT_GE(label->height(), label->heightForWidth(label->width())) << "the text is cut";
  QLabel* verdict = window->verdictLine().label();
  EXPECT_TRUE(verdict->isVisible());
  EXPECT_FALSE(verdict->geometry().intersects(notice->geometry()));

  // Qt sends a tip with text when the pointer enters a menu entry and an empty one when it leaves.
  // A status bar's ordinary message would cover or clear its widgets at these moments.
  QStatusTipEvent tip(QStringLiteral("Ein Menüeintrag"));
  QApplication::sendEvent(window.get(), &tip);
  QStatusTipEvent none{QString()};
  QApplication::sendEvent(window.get(), &none);
  EXPECT_EQ(notice->text(), text);
  EXPECT_TRUE(notice->isVisible());

  ConfirmNotice();
  // Lets the layout react to the notice going away before the board's size is compared.
  QApplication::processEvents();
  EXPECT_EQ(NoticeShown(), "");
  EXPECT_EQ(window->centralWidget()->size(), board);
  EXPECT_EQ(board, QSize(863, 629));
}

}  // namespace
}  // namespace zeilade
