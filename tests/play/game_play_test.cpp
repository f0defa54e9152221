// The rules that tie the game together, played without a window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/file_error.h"
#include "model/card.h"
#include "model/record_errors.h"
#include "play/play_fixture.h"

namespace zeilade {
namespace {

using Game = testing::PlayFixture;

// While the solver run is on, the board is the run's: every command that
// would change the game is refused and changes nothing, every key ends the
// run after its attempt, Esc still minimises, saving still works.
TEST_F(Game, WhileTheSolverRunsEveryCommandButSavingIsRefused) {
  Do(CommandKind::Hint);
  Do(CommandKind::Hint);
  Do(CommandKind::Undo);
  ASSERT_EQ(Do(CommandKind::RunSolver).refused, false);
  ASSERT_TRUE(play.SolverOn());
  const Board board = play.session().board();
  const MoveRecord record = play.session().record();
  frontEnd.events.clear();
  notices.clear();

  const Command refused[] = {
      {.kind = CommandKind::Hint},
      {.kind = CommandKind::Undo},
      {.kind = CommandKind::UndoUnlessFlying},
      {.kind = CommandKind::Redo},
      {.kind = CommandKind::SolutionMove},
      {.kind = CommandKind::BackToWinnable},
      {.kind = CommandKind::NewGame},
      {.kind = CommandKind::Restart},
      {.kind = CommandKind::ChooseNumber, .text = "17"},
      {.kind = CommandKind::OpenStatisticsGame, .number = 17},
      {.kind = CommandKind::OpenFile, .path = "NR0017.ZLD"},
      {.kind = CommandKind::OpenPath, .path = "NR0017.ZLD"},
      {.kind = CommandKind::OpenLines, .lines = {"Nr. 17", "2.1 -> 1.1"}},
      {.kind = CommandKind::Press, .x = 2 * 44 + 20, .y = 2 * 60 + 30},
      {.kind = CommandKind::Click},
      {.kind = CommandKind::BoardKey, .key = BoardKey::Fill},
      {.kind = CommandKind::BoardKey, .key = BoardKey::Down},
  };
  for (const Command& command : refused) {
    SCOPED_TRACE(static_cast<int>(command.kind));
    EXPECT_FALSE(play.Accepts(command.kind));
    EXPECT_TRUE(play.Do(command).refused);
  }
  for (const char32_t key : {U'T', U'z', U'V', U'L', U'\b', U'x'}) {
    EXPECT_TRUE(play.OnTypedKey(key).refused) << static_cast<int>(key);
    EXPECT_EQ(play.solverRun().State().attempts, SolverState::kMaxAttempts)
        << "any key ends the run after its attempt";
  }
  EXPECT_TRUE(play.OnTypedKey(27).minimises);
  EXPECT_EQ(play.session().board(), board);
  EXPECT_EQ(play.session().record(), record);
  EXPECT_TRUE(frontEnd.events.empty());
  EXPECT_TRUE(notices.empty());
  EXPECT_FALSE(cursor.shown.col) << "no cursor shown";

  EXPECT_FALSE(play.Do({.kind = CommandKind::Save}).refused);
  EXPECT_TRUE(std::filesystem::exists(Folder() / "NR001207.ZLD"));
}

// Each key plays what its command plays; other keys do nothing.
TEST_F(Game, TypedKeysMeanTheirCommands) {
  struct Case {
    char32_t key;
    const char* event;  // the first word of the session's event, or ""
  };
  const Case cases[] = {
      {U'T', "Moved"},  {U't', "Moved"}, {U'Z', "Undone"}, {U'z', "Undone"}, {U'V', "Redone"},
      {U'v', "Redone"}, {U'x', ""},      {U'1', ""},       {U' ', ""},       {U'\r', ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.key));
    // A move made and taken back: every key has something to work on.
    Do(CommandKind::Hint);
    Do(CommandKind::Hint);
    Do(CommandKind::Undo);
    frontEnd.events.clear();
    const Reply reply = play.OnTypedKey(c.key);
    EXPECT_FALSE(reply.refused);
    if (std::string(c.event).empty()) {
      EXPECT_TRUE(frontEnd.events.empty());
    } else {
      ASSERT_EQ(frontEnd.events.size(), 1u);
      EXPECT_EQ(frontEnd.events[0].substr(0, frontEnd.events[0].find(' ')), c.event);
    }
  }
  EXPECT_EQ(frontEnd.lastMove.by, MoveBy::Hint);
}

// The typed number: a whole number deals that game when it is 1..9999 and
// closes the panel in any case; text that is no number is refused with
// the panel left open and the game untouched.
TEST_F(Game, ATypedNumberDealsOnlyGamesOneTo9999) {
  struct Case {
    const char* text;
    int dealt;  // 0: no deal
  };
  const Case cases[] = {{"1", 1},  {"9999", 9999}, {"0", 0},    {"10000", 0},
                        {"-5", 0}, {"4248", 4248}, {"65536", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    frontEnd.events.clear();
    notices.clear();
    play.Do({.kind = CommandKind::ChooseNumber, .text = c.text});
    EXPECT_EQ(notices, std::vector<NoticeKind>{NoticeKind::CloseNumberPanel});
    if (c.dealt) {
      EXPECT_EQ(frontEnd.events, std::vector<std::string>{"Dealt " + std::to_string(c.dealt)});
    } else {
      EXPECT_TRUE(frontEnd.events.empty());
    }
  }
  const std::uint16_t before = play.session().gameNumber();
  for (const char* text : {"", "12a", " 12", "0x10", "99999999999"}) {
    frontEnd.events.clear();
    notices.clear();
    EXPECT_THROW(play.Do({.kind = CommandKind::ChooseNumber, .text = text}), RecordError) << text;
    EXPECT_TRUE(frontEnd.events.empty());
    EXPECT_TRUE(notices.empty()) << "the panel stays open";
  }
  EXPECT_EQ(play.session().gameNumber(), before);
}

// The flying card's target must land before the next card leaves: the
// forward step and the menu bar's undo wait (the rules text goes all the
// same); the undo key does not.
TEST_F(Game, WhileACardFliesRedoAndTheBarsUndoWait) {
  Do(CommandKind::Hint);
  Do(CommandKind::Hint);
  Do(CommandKind::Undo);
  flying = true;
  frontEnd.events.clear();
  notices.clear();
  Do(CommandKind::Redo);
  Do(CommandKind::UndoUnlessFlying);
  EXPECT_TRUE(frontEnd.events.empty());
  EXPECT_EQ(notices, std::vector<NoticeKind>(2, NoticeKind::CloseOverlay));
  Do(CommandKind::Undo);
  EXPECT_EQ(frontEnd.events.size(), 1u);
  flying = false;
  Do(CommandKind::Redo);
  Do(CommandKind::UndoUnlessFlying);
  EXPECT_EQ(frontEnd.events.size(), 3u);
}

// No move left: the rules text goes, the beep, then the box; the game is
// left as it was. Then
// the verdict finds the dead end lost and the statistics keep the game as
// unsolvable.
TEST_F(Game, TheHintsDeadEndBeepsTellsAndIsKeptAsLost) {
  play.Do({.kind = CommandKind::ChooseNumber, .text = "17"});
  HintToTheDeadEnd();
  EXPECT_EQ(
      (std::vector<NoticeKind>{NoticeKind::CloseOverlay, NoticeKind::Beep, NoticeKind::NoMoveLeft}),
      notices);
  // A dead end is lost at once; the search of its line is held.
  verdictWorker.RunHeld();
  ASSERT_FALSE(verdicts.empty());
  EXPECT_EQ(verdicts.back().kind, VerdictKind::Lost);
  play.Do({.kind = CommandKind::NewGame});
  const std::vector<stats::GameRow> games = Games();
  ASSERT_FALSE(games.empty());
  EXPECT_EQ(games.front().number, 17);
  EXPECT_EQ(games.front().result, stats::GameResult::Unsolvable);
}

// A full record refuses the hint's move, and the verdict line says so.
TEST_F(Game, AHintRefusedByTheFullRecordIsNoted) {
  // An ace carried up and down its column until the history holds 500 moves.
  play.session().StartGame(1207);
  play.session().Play({{4, 1}, {1, 1}});
  for (int row = 1; !play.session().history().Full(); row = 3 - row)
    ASSERT_TRUE(play.session().Play({{1, row}, {1, 3 - row}}).moved);
  ASSERT_TRUE(play.session().history().Full());
  int told = 0;
  play.onRecordFull = [&told] { ++told; };
  verdicts.clear();
  notices.clear();
  Do(CommandKind::Hint);
  EXPECT_EQ(notices, std::vector<NoticeKind>{NoticeKind::CloseOverlay})
      << "no beep and no box: the line tells";
  ASSERT_FALSE(verdicts.empty());
  EXPECT_TRUE(verdicts.back().recordFull);
  EXPECT_EQ(told, 1);
  // The player's own move into the gap is refused alike, and told alike.
  const int gapRow = play.session().board().at(1, 1) == kEmpty ? 1 : 2;
  play.selection().ChooseCell({1, gapRow});
  play.selection().ChooseCell({1, 3 - gapRow});
  EXPECT_EQ(told, 2);
}

// The solver run pauses the verdict and the verdict resumes on the game the
// run leaves; the run's end is told as a beep and its closing box.
TEST_F(Game, TheVerdictWaitsForTheSolverRunAndResumesAfterIt) {
  Do(CommandKind::RunSolver);
  EXPECT_FALSE(verdictWorker.Holding()) << "no search while the run is on";
  play.OnTypedKey(U'x');  // the attempt being played is the last
  notices.clear();
  ASSERT_TRUE(solverWorker.RunHeld());
  EXPECT_FALSE(play.SolverOn());
  EXPECT_EQ((std::vector<NoticeKind>{NoticeKind::Beep, NoticeKind::SolverRunClosing}), notices);
  EXPECT_TRUE(verdictWorker.Holding()) << "the game the run left is searched";
}

// A record file's bytes, as a page reads the file chosen, open as the file
// itself opens: byte-order mark, any line end, whatever follows the stop.
// Too many bytes are refused and text that is no record is passed over,
// the game untouched either way.
TEST_F(Game, ARecordsBytesOpenAsItsFileDoes) {
  for (int n = 0; n < 3; ++n) Do(CommandKind::Hint);
  Do(CommandKind::Undo);
  Do(CommandKind::Save);
  const std::string path = (Folder() / "NR001207.ZLD").string();
  std::string bytes = ReadBytes(path);
  play.Do({.kind = CommandKind::OpenPath, .path = path});
  const MoveRecord fromFile = play.session().record();

  Do(CommandKind::NewGame);
  play.Do({.kind = CommandKind::ChooseNumber, .text = "4248"});
  for (std::size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at))
    bytes.replace(at, 2, "\n");
  play.Do({.kind = CommandKind::OpenText, .text = "\xEF\xBB\xBF" + bytes + "\n0\nnot a move\n"});
  EXPECT_EQ(play.session().gameNumber(), 1207);
  EXPECT_EQ(play.session().record(), fromFile);

  frontEnd.events.clear();
  EXPECT_THROW(
      play.Do({.kind = CommandKind::OpenText, .text = std::string(kRecordFileMaxBytes + 1, '1')}),
      FileError);
  play.Do({.kind = CommandKind::OpenText, .text = "Spiel 17\n2.1 -> 1.1\n"});
  EXPECT_TRUE(frontEnd.events.empty());
  EXPECT_EQ(play.session().record(), fromFile);
}

// The session tells its observers in a fixed order: the statistics before
// the front end (a win is kept before its box), the front end before the
// selection takes its frames away, the readers after the selection, the
// verdict last.
TEST_F(Game, ObserversAreToldInTheirOrder) {
  struct Looking : SessionObserver {
    std::function<void()> look;
    void OnMoveMade(const MoveResult&) override { look(); }
  };
  std::vector<std::string> order;
  std::vector<Verdict> shown;
  Looking front;
  Looking reader;
  GamePlay game{PlayPorts{clock, solverWorker, verdictWorker, keeper}};
  game.SetFrontEnd(&front);
  game.Attach(frames, cursor, [] { return false; });
  game.session().AddObserver(reader);
  game.WatchVerdict();
  game.onVerdict = [&](const Verdict& verdict) { shown.push_back(verdict); };
  game.onNotice = [&](const Notice& notice) {
    if (notice.kind != NoticeKind::Finished) return;
    const auto games = Games();
    order.push_back(!games.empty() && games.front().result == stats::GameResult::Won
                        ? "box: win kept"
                        : "box: win not kept");
  };
  front.look = [&] {
    order.push_back(frames.marks.empty() ? "front: no frames" : "front: frames");
  };
  std::size_t verdictsBefore = 0;
  reader.look = [&] {
    order.push_back(frames.marks.empty() ? "reader: no frames" : "reader: frames");
    order.push_back(shown.size() == verdictsBefore ? "reader: verdict to come" : "reader: late");
  };

  // One move before the end: every row in one suit from its ace to its two,
  // but for the two of row 1, which waits in column 14; chosen with the
  // pointer and laid into its place.
  game.session().NewGame();
  Board board;
  const int suits[] = {kClubs, kSpades, kHearts, kDiamonds};
  for (int row = 1; row <= 8; ++row)
    for (int col = 1; col <= 13; ++col)
      board.at(col, row) = MakeCard(suits[(row - 1) % 4], 15 - col);
  board.at(14, 1) = board.at(13, 1);
  board.at(13, 1) = kEmpty;
  game.session().SetUp(Position(board), 1207);
  const Move back{{14, 1}, {13, 1}};
  const auto pixel = [](Cell cell) {
    return std::pair{cell.col * 44 + 20, (cell.row - 1) * 60 + 30};
  };
  game.Do({.kind = CommandKind::Press, .x = pixel(back.from).first, .y = pixel(back.from).second});
  game.Do({.kind = CommandKind::Click});
  ASSERT_FALSE(frames.marks.empty()) << "the card is chosen";
  verdictsBefore = shown.size();
  game.Do({.kind = CommandKind::Press, .x = pixel(back.to).first, .y = pixel(back.to).second});
  ASSERT_TRUE(game.session().Finished());
  EXPECT_GT(shown.size(), verdictsBefore);
  EXPECT_EQ(order, (std::vector<std::string>{"front: frames", "reader: no frames",
                                             "reader: verdict to come", "box: win kept"}));
  game.session().RemoveObserver(reader);
  game.LeaveGame();
}

}  // namespace
}  // namespace zeilade
