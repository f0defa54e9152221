// The whole state as text: written, read back strictly, and resumed where
// the player was.
#include "play/snapshot.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "play/play_fixture.h"
#include "solver/portfolio.h"

namespace zeilade {
namespace {

using Snapshots = testing::PlayFixture;

// What the player sees and what the next command works on.
struct Where {
  std::uint16_t game;
  Board board;
  int cursor;
  int last;
  std::vector<Move> moves;
  std::uint32_t seed;
  std::optional<Cell> keyboard;
  stats::GameSource source;
  friend bool operator==(const Where&, const Where&) = default;
};

Where WhereIs(GamePlay& play) {
  Where where{play.session().gameNumber(),
              play.session().board(),
              play.session().history().Cursor(),
              play.session().history().Last(),
              {},
              play.session().random().seed,
              play.keyboard().Cursor(),
              play.statisticsRecorder().source()};
  for (int n = 1; n <= where.last; ++n) where.moves.push_back(play.session().history().At(n));
  return where;
}

// Every position of seeded games, reached by hints, undos, redos, deals that
// keep the moves and the keyboard, resumes in a game of its own with one
// deal and stands exactly there: the same board, moves, cursor, noise,
// source and keyboard cursor, the same snapshot again, and the same next hint.
TEST_F(Snapshots, EveryPositionOfSeededGamesResumesWhereItStood) {
  for (const unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    play.Do({.kind = CommandKind::ChooseNumber, .text = std::to_string(1 + random() % 9999)});
    for (int step = 0; step < 120; ++step) {
      switch (random() % 10) {
        case 0:
        case 1:
          play.Do({.kind = CommandKind::Undo});
          break;
        case 2:
          play.Do({.kind = CommandKind::Redo});
          break;
        case 3:
          play.Do({.kind = CommandKind::BoardKey, .key = static_cast<BoardKey>(random() % 8)});
          break;
        case 4:
          if (random() % 8 == 0) play.Do({.kind = CommandKind::Restart});
          break;
        default:
          play.Do({.kind = CommandKind::Hint});
          break;
      }
      const std::string text = play.TakeSnapshot();
      const Where before = WhereIs(play);

      testing::RecordingObserver told;
      testing::RecordingFrames resumedFrames;
      testing::RecordingCursor resumedCursor;
      GamePlay resumed{PlayPorts{clock, solverWorker, verdictWorker, keeper}};
      resumed.SetFrontEnd(&told);
      resumed.Attach(resumedFrames, resumedCursor, [] { return false; });
      resumed.WatchVerdict();
      resumed.session().NewGame();
      told.events.clear();
      resumed.Resume(text);

      ASSERT_EQ(told.events, std::vector<std::string>{"Dealt " + std::to_string(before.game)});
      ASSERT_EQ(WhereIs(resumed), before) << text;
      ASSERT_EQ(resumed.TakeSnapshot(), text);
      EXPECT_EQ(resumedCursor.shown, before.keyboard.value_or(Cell{}));
      // The next hint is the same move in both.
      resumed.Do({.kind = CommandKind::Hint});
      play.Do({.kind = CommandKind::Hint});
      ASSERT_EQ(WhereIs(resumed).board, WhereIs(play).board);
      play.Do({.kind = CommandKind::Undo});
      resumed.LeaveGame();
    }
  }
}

// Only the text SnapshotText writes is read: every other is refused with
// what is wrong and where.
TEST(SnapshotText, IsReadStrictly) {
  Snapshot snapshot;
  snapshot.gameNumber = 1207;
  snapshot.source = stats::GameSource::Chosen;
  snapshot.seed = 4000000000u;
  snapshot.record.lastMove = 2;
  snapshot.record.moveIndex = 2;
  snapshot.record.moveFrom[1] = PackCell(5, 3);
  snapshot.record.moveTo[1] = PackCell(1, 1);
  snapshot.record.moveFrom[2] = PackCell(14, 8);
  snapshot.record.moveTo[2] = PackCell(2, 1);
  snapshot.keyboardCursor = Cell{4, 2};
  const std::string good = SnapshotText(snapshot);
  ASSERT_EQ(good,
            "zeilade-snapshot 1\ngame 1207\nsource chosen\nseed 4000000000\nmoves 2\ncursor 2\n"
            "5.3 1.1\n14.8 2.1\nkeyboard 4.2\nend\n");
  EXPECT_EQ(ParseSnapshot(good), snapshot);

  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  struct Case {
    std::string text;
    SnapshotProblem problem;
    int line;
  };
  const Case cases[] = {
      {"", SnapshotProblem::Truncated, 0},
      {"Nr. 1207\n", SnapshotProblem::NotASnapshot, 1},
      {replaced("snapshot 1", "snapshot 2"), SnapshotProblem::UnknownVersion, 1},
      {replaced("snapshot 1", "snapshot 01"), SnapshotProblem::BadLine, 1},
      {replaced("game 1207", "game 01207"), SnapshotProblem::BadLine, 2},
      {replaced("game 1207", "game  1207"), SnapshotProblem::BadLine, 2},
      {replaced("game 1207", "game 1207 "), SnapshotProblem::BadLine, 2},
      {replaced("game 1207", "game +1207"), SnapshotProblem::BadLine, 2},
      {replaced("game 1207", "game 65536"), SnapshotProblem::OutOfRange, 2},
      {replaced("game 1207", "Game 1207"), SnapshotProblem::BadLine, 2},
      {replaced("source chosen", "source player"), SnapshotProblem::BadLine, 3},
      {replaced("seed 4000000000", "seed 4294967296"), SnapshotProblem::OutOfRange, 4},
      {replaced("moves 2", "moves 501"), SnapshotProblem::OutOfRange, 5},
      {replaced("cursor 2", "cursor 4"), SnapshotProblem::OutOfRange, 6},
      {replaced("cursor 2", "cursor 0"), SnapshotProblem::OutOfRange, 6},
      {replaced("5.3 1.1", "5.3 15.1"), SnapshotProblem::CellOffBoard, 7},
      {replaced("5.3 1.1", "5.9 1.1"), SnapshotProblem::CellOffBoard, 7},
      {replaced("5.3 1.1", "5.3 -> 1.1"), SnapshotProblem::BadLine, 7},
      {replaced("5.3 1.1", "5.3"), SnapshotProblem::BadLine, 7},
      {replaced("14.8 2.1\n", ""), SnapshotProblem::BadLine, 8},
      {replaced("keyboard 4.2", "keyboard 0.2"), SnapshotProblem::CellOffBoard, 9},
      {replaced("keyboard 4.2", "keyboard"), SnapshotProblem::BadLine, 9},
      {replaced("end\n", "end"), SnapshotProblem::Truncated, 10},
      {replaced("end\n", "end\r\n"), SnapshotProblem::BadLine, 10},
      {good + "\n", SnapshotProblem::TrailingText, 10},
      {replaced("5.3 1.1\n", "5.3 1.1\r\n"), SnapshotProblem::BadLine, 7},
      {std::string(kSnapshotMaxBytes + 1, 'x'), SnapshotProblem::TooLarge, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 200));
    try {
      ParseSnapshot(c.text);
      ADD_FAILURE() << "read";
    } catch (const SnapshotError& error) {
      EXPECT_EQ(error.problem(), c.problem);
      EXPECT_EQ(error.line(), c.line);
    }
  }
  // Every text cut short is refused.
  for (std::size_t length = 0; length < good.size(); ++length)
    EXPECT_THROW(ParseSnapshot(good.substr(0, length)), SnapshotError) << length;
}

// A snapshot whose moves the deal does not allow, or one given while the
// solver run is on, leaves the game as it was and tells nobody.
TEST_F(Snapshots, ASnapshotThatCannotBeResumedChangesNothing) {
  Do(CommandKind::Hint);
  const std::string good = play.TakeSnapshot();
  Do(CommandKind::Hint);
  const Where before = WhereIs(play);
  frontEnd.events.clear();

  Snapshot moved = ParseSnapshot(good);
  // A move from the ace column's first cell is never one a deal allows first.
  moved.record.moveFrom[1] = PackCell(1, 1);
  moved.record.moveTo[1] = PackCell(2, 1);
  try {
    play.Resume(SnapshotText(moved));
    ADD_FAILURE() << "resumed";
  } catch (const SnapshotError& error) {
    EXPECT_EQ(error.problem(), SnapshotProblem::MoveNotAllowed);
  }
  EXPECT_THROW(play.Resume("zeilade-snapshot 1\n"), SnapshotError);
  Do(CommandKind::RunSolver);
  EXPECT_TRUE(play.Resume(good).refused);
  EXPECT_EQ(WhereIs(play), before);
  EXPECT_TRUE(frontEnd.events.empty());
  play.OnTypedKey(U'x');
  solverWorker.RunHeld();
}

// A game kept for the next start writes no row when it is left; the resumed
// game goes on as the same row, the moves on its board counted, and is
// written once, when it ends.
TEST_F(Snapshots, AKeptGameGoesOnAsOneRowInTheResumedGame) {
  play.Do({.kind = CommandKind::ChooseNumber, .text = "4711"});
  for (int move = 0; move < 4; ++move) Do(CommandKind::Hint);
  Do(CommandKind::Undo);
  const std::string text = play.TakeSnapshot();
  play.KeepForResume();
  play.Close();
  EXPECT_TRUE(Games().empty());

  testing::RecordingFrames resumedFrames;
  testing::RecordingCursor resumedCursor;
  // The next start has a keeper of its own on the same file.
  stats::StatisticsKeeper nextKeeper{Folder()};
  GamePlay resumed{PlayPorts{clock, solverWorker, verdictWorker, nextKeeper}};
  resumed.Attach(resumedFrames, resumedCursor, [] { return false; });
  resumed.session().NewGame();
  resumed.Resume(text);
  resumed.Do({.kind = CommandKind::Hint});
  resumed.LeaveGame();

  const std::vector<stats::GameRow> games =
      nextKeeper.Overview().value_or(stats::StatisticsOverview{}).lastGames;
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games[0].number, 4711);
  EXPECT_EQ(games[0].source, stats::GameSource::Chosen);
  EXPECT_EQ(games[0].result, stats::GameResult::Abandoned);
  // The three moves on the board when it was kept, and the hint after.
  EXPECT_EQ(games[0].moves, 4);
  EXPECT_EQ(games[0].hints, 1);
}

// A game kept where it was won was written at the win; the resumed game
// adds nothing, neither when it is left nor when V wins it again after a
// move taken back.
TEST_F(Snapshots, AGameKeptWhereItWasWonIsNotCountedAgain) {
  play.Do({.kind = CommandKind::ChooseNumber, .text = "1207"});
  Portfolio portfolio;
  DecideOptions options;
  options.budget = {0, 200000};
  options.threads = 1;
  const SearchResult found = portfolio.Decide(play.session().board(), options);
  ASSERT_EQ(found.outcome, SearchOutcome::Solved);
  for (const SolutionMove& move : found.moves)
    play.session().Play({{PackedColumn(move.from), PackedRow(move.from)},
                         {PackedColumn(move.to), PackedRow(move.to)}});
  ASSERT_TRUE(play.session().Finished());
  const std::string text = play.TakeSnapshot();
  play.KeepForResume();
  play.Close();
  ASSERT_EQ(Games().size(), 1u);

  for (const bool stepBack : {false, true}) {
    SCOPED_TRACE(stepBack);
    testing::RecordingFrames resumedFrames;
    testing::RecordingCursor resumedCursor;
    stats::StatisticsKeeper nextKeeper{Folder()};
    GamePlay resumed{PlayPorts{clock, solverWorker, verdictWorker, nextKeeper}};
    resumed.Attach(resumedFrames, resumedCursor, [] { return false; });
    resumed.Resume(text);
    if (stepBack) {
      resumed.Do({.kind = CommandKind::Undo});
      resumed.Do({.kind = CommandKind::Redo});
      ASSERT_TRUE(resumed.session().Finished());
      resumed.Do({.kind = CommandKind::NewGame});
    }
    resumed.LeaveGame();
    const std::vector<stats::GameRow> games =
        nextKeeper.Overview().value_or(stats::StatisticsOverview{}).lastGames;
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].result, stats::GameResult::Won);
  }
}

// The day of a game of the day and the help are lines of their own, only
// where they are; a day's game without its day, or a day not written as
// SnapshotText writes it, is refused.
TEST(SnapshotText, KeepsTheDayAndTheHelp) {
  Snapshot snapshot;
  snapshot.gameNumber = 8276;
  snapshot.record.moveIndex = 1;
  for (const std::int64_t day : {std::int64_t{9861}, std::int64_t{0}, std::int64_t{-1}}) {
    for (const bool helped : {false, true}) {
      snapshot.source = stats::GameSource::Day;
      snapshot.day = day;
      snapshot.helped = helped;
      EXPECT_EQ(ParseSnapshot(SnapshotText(snapshot)), snapshot) << day << helped;
    }
  }
  snapshot.source = stats::GameSource::Clock;
  snapshot.day.reset();
  EXPECT_EQ(ParseSnapshot(SnapshotText(snapshot)), snapshot);
  EXPECT_EQ(SnapshotText(snapshot).find("day"), std::string::npos);

  snapshot.source = stats::GameSource::Day;
  snapshot.day = 9861;
  snapshot.helped = false;
  const std::string good = SnapshotText(snapshot);
  for (const std::string& bad : {std::string("day -0"), std::string("day 09861"),
                                 std::string("day x"), std::string("helped")}) {
    std::string text = good;
    text.replace(text.find("day 9861"), 8, bad);
    try {
      ParseSnapshot(text);
      ADD_FAILURE() << bad;
    } catch (const SnapshotError& error) {
      EXPECT_EQ(error.problem(), SnapshotProblem::BadLine) << bad;
      EXPECT_EQ(error.line(), 4) << bad;
    }
  }
}

}  // namespace
}  // namespace zeilade
