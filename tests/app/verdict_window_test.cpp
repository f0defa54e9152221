// The verdict line under the board: what it says as the game changes, its
// keys and menu entries, and its searches on a real thread.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>
#include <vector>

#include "app/main_window.h"
#include "app/moves_and_time_line.h"
#include "app/settings.h"
#include "app/verdict_line.h"
#include "hints/solver_run.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_dialogs.h"
#include "platform/fake/fake_event_pump.h"
#include "platform/fake/fake_timer.h"
#include "stats/statistics_store.h"
#include "verdict/line_of_play.h"
#include "worker/held_worker.h"

namespace zeilade {
namespace {

// A window whose verdict searches are held until the test runs them, with a
// budget small enough for tests.
class VerdictWindow : public ::testing::Test {
 protected:
  VerdictWindow() {
    clock.SetTime(12, 7, 30);
    options.budget = {0, 200000};
    options.thinking = {};
    options.proverBits = 18;
    Open();
  }
  void Open() {
    window.reset();
    window =
        std::make_unique<MainWindow>(Desktop{&clock, &dialogs, &pump, &timer, &settings, &worker,
                                             &options, statisticsFolder.path().toStdString()});
    window->show();
  }
  // Runs every search the window asked for, as its thread would.
  void Settle() {
    while (worker.RunHeld()) {
    }
  }
  std::string Line() { return window->verdictLine().label()->text().toStdString(); }
  int Played() { return window->session().history().Cursor() - 1; }
  void Key(char key) { window->OnKeyTyped(QChar(key)); }
  // Lands the flying card: V waits for it.
  void Land() { timer.RunOut(); }

  FakeClock clock;
  FakeDialogs dialogs;
  FakeEventPump pump;
  FakeTimer timer;
  HeldWorker worker;
  VerdictOptions options;
  QTemporaryDir settingsFolder;
  Settings settings{settingsFolder.filePath(QStringLiteral("settings.conf"))};
  QTemporaryDir statisticsFolder;
  std::unique_ptr<MainWindow> window;
};

TEST_F(VerdictWindow, TheLineSitsInTheStatusBarBelowTheUnchangedBoard) {
  QLabel* label = window->verdictLine().label();
  EXPECT_EQ(label->parentWidget(), window->statusBar());
  EXPECT_EQ(window->centralWidget()->size(), QSize(863, 629));
  EXPECT_GE(window->statusBar()->geometry().top(), window->centralWidget()->geometry().bottom());
  EXPECT_EQ(Line(), "Prüfe …");
  EXPECT_EQ(label->accessibleName(), label->text());
  // The accelerators of each menu stay unique.
  for (const char* menuName : {"helpMenu", "optionsMenu"}) {
    QString keys;
    for (QAction* action : window->findChild<QMenu*>(menuName)->actions()) {
      const qsizetype at = action->text().indexOf(QLatin1Char('&'));
      ASSERT_GE(at, 0) << action->text().toStdString();
      const QChar key = action->text().at(at + 1).toLower();
      EXPECT_FALSE(keys.contains(key)) << menuName << ": " << action->text().toStdString();
      keys += key;
    }
  }
}

TEST_F(VerdictWindow, FollowsEveryChangeOfTheBoardAndShowsNoStaleAnswer) {
  Settle();
  const std::string dealt = Line();
  EXPECT_EQ(dealt.rfind("Lösbar – Lösung mit ", 0), 0u) << dealt;
  Key('T');
  Settle();
  const std::string hinted = Line();
  Land();
  Key('Z');
  EXPECT_EQ(Line(), dealt) << "undo answers from the cache at once";
  Land();
  Key('V');
  EXPECT_EQ(Line(), hinted) << "so does redo";
  EXPECT_FALSE(worker.Holding());
  // A new deal while the search of the move is held: that search never
  // reports, and the line waits for the new deal's.
  window->NewGame();
  clock.SetTime(9, 6);
  window->NewGame();
  EXPECT_EQ(Line(), "Prüfe …");
  ASSERT_TRUE(worker.RunHeld());
  EXPECT_FALSE(worker.Holding());
  const std::string game906 = Line();
  EXPECT_EQ(game906.rfind("Lösbar – ", 0), 0u) << game906;
  window->RestartGame();
  EXPECT_EQ(Line(), game906);
}

TEST_F(VerdictWindow, BackspaceFromADeadEndLandsOnTheLastWinnablePosition) {
  while (dialogs.boxes.empty()) Key('T');  // up to "Sorry - nichts geht mehr"
  const int played = Played();
  EXPECT_EQ(Line().rfind("Keine Züge mehr möglich. Nicht mehr lösbar", 0), 0u) << Line();
  Settle();
  const VerdictWatch& watch = window->verdictLine().watch();
  ASSERT_TRUE(watch.verdict().lineSearched);
  const int last = watch.verdict().lastWinnable;
  EXPECT_EQ(Line(), "Keine Züge mehr möglich. Nicht mehr lösbar – zuletzt lösbar nach Zug " +
                        std::to_string(last));
  const int beeps = dialogs.beeps;
  Key('\b');
  EXPECT_EQ(Played(), last);
  EXPECT_EQ(window->session().record().lastMove, played) << "the moves stay for V";
  EXPECT_EQ(Line().rfind("Lösbar – ", 0), 0u) << Line();
  EXPECT_EQ(dialogs.beeps, beeps);
  // One move further is lost, and the line says where it was last winnable.
  Land();
  Key('V');
  Settle();
  EXPECT_EQ(Line(), "Nicht mehr lösbar – zuletzt lösbar nach Zug " + std::to_string(last));
  // On a winnable position Backspace beeps and changes nothing.
  Key('Z');
  Key('\b');
  EXPECT_EQ(Played(), last);
  EXPECT_EQ(dialogs.beeps, beeps + 1);
}

TEST_F(VerdictWindow, AGameLeftAfterItWasProvenLostIsKeptAsLost) {
  while (dialogs.boxes.empty()) Key('T');
  Settle();
  ASSERT_EQ(window->verdictLine().watch().verdict().kind, VerdictKind::Lost);
  const int played = Played();
  window->NewGame();
  std::optional<stats::StatisticsStore> store =
      stats::StatisticsStore::OpenForReading(statisticsFolder.path().toStdString());
  ASSERT_TRUE(store);
  const std::vector<stats::GameRow> rows = store->LastGames(1);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].result, stats::GameResult::Unsolvable);
  EXPECT_EQ(rows[0].moves, played);
}

TEST_F(VerdictWindow, LPressedUntilTheEndWinsTheDeal) {
  Key('L');  // waits for the search of the deal
  EXPECT_EQ(Played(), 0);
  Settle();
  EXPECT_EQ(Played(), 1);
  while (!window->session().Finished() && Played() < 500) {
    Key('L');
    Settle();
    timer.Tick();  // now and then a flight is replaced, now and then it lands
  }
  EXPECT_TRUE(window->session().Finished());
  EXPECT_EQ(Line(), "Gewonnen");
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].text, " FERTIG! ");
  EXPECT_EQ(dialogs.beeps, 1);
  Key('L');
  EXPECT_EQ(dialogs.beeps, 2) << "nothing left to play";
}

TEST_F(VerdictWindow, AMoveRefusedForAFullRecordSaysSo) {
  window->session().Play({{4, 1}, {1, 1}});
  for (int row = 1; !window->session().history().Full(); row = 3 - row)
    ASSERT_TRUE(window->session().Play({{1, row}, {1, 3 - row}}).moved);
  Settle();
  Key('T');
  EXPECT_EQ(Line().rfind("Zug abgelehnt: die Aufzeichnung ist voll (500 Züge) – ", 0), 0u)
      << Line();
}

TEST_F(VerdictWindow, SwitchedOffTheLineIsHiddenNothingIsSearchedAndTheChoiceIsKept) {
  window->MenuItem("showVerdict")->trigger();
  EXPECT_FALSE(window->MenuItem("showVerdict")->isChecked());
  EXPECT_FALSE(window->verdictLine().label()->isVisibleTo(window.get()));
  EXPECT_FALSE(worker.Holding());
  Key('T');
  EXPECT_FALSE(worker.Holding());
  Key('L');
  EXPECT_EQ(dialogs.beeps, 1);
  EXPECT_EQ(window->centralWidget()->size(), QSize(863, 629));

  Open();
  EXPECT_FALSE(settings.showVerdict());
  EXPECT_FALSE(window->MenuItem("showVerdict")->isChecked());
  EXPECT_FALSE(worker.Holding());
  window->MenuItem("showVerdict")->trigger();
  EXPECT_TRUE(window->verdictLine().label()->isVisibleTo(window.get()));
  EXPECT_TRUE(worker.Holding());
  EXPECT_TRUE(settings.showVerdict());
}

TEST_F(VerdictWindow, TheSolverRunPausesTheVerdict) {
  bool searchedDuringRun = false;
  pump.onProcess = [&](int) {
    if (window->solverRun().Running()) searchedDuringRun = searchedDuringRun || worker.Holding();
  };
  window->RunSolver();
  EXPECT_FALSE(window->solverRun().Running());
  EXPECT_FALSE(searchedDuringRun);
  EXPECT_TRUE(worker.Holding()) << "the game the run left is looked at";
  EXPECT_EQ(Line(), "Prüfe …");
}

}  // namespace
}  // namespace zeilade

namespace zeilade {
namespace {

// The moves and the time beside the verdict: the moves follow undo and
// redo at once, each part is switched off on its own, the choice is kept,
// and the board keeps its size.
TEST_F(VerdictWindow, MovesAndTimeBesideTheVerdictFollowUndoAndAreKept) {
  auto text = [this] { return window->movesAndTime().label()->text().toStdString(); };
  EXPECT_FALSE(window->movesAndTime().label()->isVisibleTo(window.get())) << "off at first";
  window->MenuItem("showMoves")->trigger();
  window->MenuItem("showPlayTime")->trigger();
  EXPECT_EQ(window->movesAndTime().label()->parentWidget(), window->statusBar());
  EXPECT_EQ(text(), "Züge: 0   Zeit: 0:00");
  Key('T');
  Land();
  Key('T');
  Land();
  Key('Z');
  Land();
  EXPECT_EQ(text().rfind("Züge: 1   Zeit: ", 0), 0u) << text();
  Key('V');
  Land();
  EXPECT_EQ(text().rfind("Züge: 2   Zeit: ", 0), 0u) << text();
  window->MenuItem("showPlayTime")->trigger();
  EXPECT_EQ(text(), "Züge: 2");
  window->MenuItem("showMoves")->trigger();
  EXPECT_FALSE(window->movesAndTime().label()->isVisibleTo(window.get()));
  EXPECT_EQ(window->centralWidget()->size(), QSize(863, 629));

  Open();
  EXPECT_FALSE(settings.showMoves());
  EXPECT_FALSE(settings.showPlayTime());
  EXPECT_FALSE(window->MenuItem("showMoves")->isChecked());
  EXPECT_FALSE(window->movesAndTime().label()->isVisibleTo(window.get()));
  window->MenuItem("showMoves")->trigger();
  EXPECT_TRUE(window->movesAndTime().label()->isVisibleTo(window.get()));
  EXPECT_EQ(text(), "Züge: 0");
}

}  // namespace
}  // namespace zeilade
