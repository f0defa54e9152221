#include "hints/hint.h"

#include <gtest/gtest.h>

#include "model/layout.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_dialogs.h"
#include "support/hand_board.h"
#include "support/recording_outlet.h"

namespace zeilade {
namespace {

using testing::FilledBoard;
using testing::WorkedExampleBoard;

class Hint : public ::testing::Test {
 protected:
  Hint() {
    game.SetNotices(&dialogs);
    game.SetOutlet(&outlet);
  }

  // Seven aces home, one ace place and a field gap that can take nothing.
  static Board DeadBoard() {
    Board board = FilledBoard();
    const CardCode aces[] = {0x8E, 0x4E, 0x2E, 0x1E, 0x8E, 0x4E, 0x2E};
    for (int row = 1; row <= 7; ++row) board.at(1, row) = aces[row - 1];
    board.at(1, 8) = kEmpty;
    board.at(5, 3) = 0x22;
    board.at(6, 3) = kEmpty;
    return board;
  }

  FakeClock clock;
  FakeDialogs dialogs;
  testing::RecordingOutlet outlet;
  Game game{clock};
};

TEST_F(Hint, PlaysTheBestMoveThroughTheGameAndClearsTheSelection) {
  game.board = WorkedExampleBoard();
  game.choice.SelectionFlags = Choice::kBothChosen;

  PlayHint(game);

  ASSERT_FALSE(outlet.calls.empty());
  EXPECT_EQ(outlet.calls.front(), "HideRules");
  EXPECT_EQ(game.board.at(6, 3), 0x4B);
  EXPECT_EQ(game.board.at(10, 5), kEmpty);
  EXPECT_EQ(game.record.MoveFrom[1], PackCell(10, 5));
  EXPECT_EQ(game.record.MoveTo[1], PackCell(6, 3));
  EXPECT_EQ(game.record.MoveIndex, 2);
  EXPECT_EQ(game.choice.SourceCol, 10);
  EXPECT_EQ(game.choice.SourceRow, 5);
  EXPECT_EQ(game.choice.TargetCol, 6);
  EXPECT_EQ(game.choice.TargetRow, 3);
  EXPECT_EQ(game.choice.SelectionFlags, 0);
  EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(Hint, NoMoveOutsideARunWarnsAndChangesNothing) {
  game.board = DeadBoard();
  game.random.RandomSeed = 77;
  game.solve.SolveState = SolverState::kFinished;  // left from a game won by hand
  game.solve.SolveProgressSum = 5;
  const Board before = game.board;
  const MoveRecord recordBefore = game.record;

  PlayHint(game);

  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].text, "Sorry - nichts geht mehr");
  EXPECT_EQ(dialogs.boxes[0].beepsBefore, 1);
  EXPECT_EQ(outlet.calls, std::vector<std::string>{"HideRules"});
  EXPECT_EQ(game.board, before);
  EXPECT_EQ(game.record, recordBefore);
  EXPECT_EQ(game.random.RandomSeed, 77u);
  EXPECT_EQ(game.solve.SolveState, SolverState::kFinished);
  EXPECT_EQ(game.solve.SolveProgressSum, 5);
}

// In an attempt, "no move" and "record full" both end the attempt silently,
// and only a better Progress raises the best.
TEST_F(Hint, AttemptWithoutAMoveEndsSilentlyWithItsProgressCounted) {
  struct Case {
    const char* name;
    bool recordFull;
    std::uint8_t bestBefore;
  };
  const Case cases[] = {
      {"no candidate, best rises", false, 0},
      {"no candidate, best stays", false, 100},
      {"record full", true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.recordFull) {
      game.GameNumber = 1207;
      game.RestartGame();  // plenty of moves, but none can be recorded
      game.record.MoveIndex = MoveRecord::kCapacity + 1;
    } else {
      game.board = DeadBoard();
      game.record = MoveRecord{};
    }
    const std::uint8_t progress = CountProgressOf(game.board);
    ASSERT_LT(progress, 100);
    game.solve.SolveState = SolverState::kAttemptRunning;
    game.solve.SolveProgressSum = 1000;
    game.solve.SolveBest = c.bestBefore;
    game.random.RandomSeed = 5;
    const Board before = game.board;

    PlayHint(game);

    EXPECT_EQ(game.solve.SolveState, SolverState::kAttemptDue);
    EXPECT_EQ(game.solve.SolveProgressSum, 1000 + progress);
    EXPECT_EQ(game.solve.SolveBest, std::max<std::uint8_t>(c.bestBefore, progress));
    EXPECT_EQ(game.board, before);
    EXPECT_EQ(game.random.RandomSeed, 5u);
    EXPECT_EQ(dialogs.beeps, 0);
    EXPECT_TRUE(dialogs.boxes.empty());
  }
}

TEST_F(Hint, FullRecordOutsideARunDoesNothingSilently) {
  WriteOrderedLayout(game.board);
  game.record.MoveIndex = MoveRecord::kCapacity + 1;
  game.record.LastMove = MoveRecord::kCapacity;
  const Board before = game.board;

  PlayHint(game);

  EXPECT_EQ(game.board, before);
  EXPECT_EQ(game.record.MoveIndex, MoveRecord::kCapacity + 1);
  EXPECT_EQ(game.solve.SolveState, SolverState::kIdle);
  EXPECT_EQ(dialogs.beeps, 0);
  EXPECT_TRUE(dialogs.boxes.empty());
}

}  // namespace
}  // namespace zeilade
