#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "hints/solver_attempt.h"
#include "model/deal.h"
#include "model/layout.h"
#include "model/move_rule.h"
#include "pinned_attempts.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_dialogs.h"
#include "support/dealt_board.h"

namespace zeilade {
namespace {

using testing::DealtBoard;

std::string MovesText(const MoveRecord& record, int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) {
    char move[8];
    std::snprintf(move, sizeof move, "%02X%02X", record.MoveFrom[i], record.MoveTo[i]);
    if (!text.empty()) text += ' ';
    text += move;
  }
  return text;
}

class Attempt : public ::testing::Test {
 protected:
  Attempt() { game.SetNotices(&dialogs); }

  void Deal(std::uint16_t gameNumber, std::uint32_t seed) {
    game.GameNumber = gameNumber;
    game.RestartGame();
    game.random.RandomSeed = seed;
  }

  FakeClock clock;
  FakeDialogs dialogs;
  Game game{clock};
};

TEST_F(Attempt, SeededAttemptsReplayThePinnedMovesAndEveryMoveIsLegal) {
  for (const auto& pinned : testing::kPinnedAttempts) {
    SCOPED_TRACE(pinned.game);
    game.solve = SolverState{};
    dialogs.boxes.clear();
    Deal(pinned.game, pinned.seed);

    const AttemptResult result = PlayAttempt(game);

    EXPECT_EQ(result.solved, pinned.solved);
    EXPECT_EQ(result.progress, pinned.progress);
    EXPECT_EQ(MovesText(game.record, result.moves), pinned.moves);
    EXPECT_EQ(game.solve.SolveState, pinned.solved ? 104 : 99);
    EXPECT_EQ(game.solve.SolveProgressSum, pinned.solved ? 0 : pinned.progress);
    EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Notice),
              pinned.solved ? std::vector<std::string>{" FERTIG! "} : std::vector<std::string>{});

    Board replay = DealtBoard(pinned.game);
    for (int i = 1; i <= result.moves; ++i) {
      const int fc = PackedColumn(game.record.MoveFrom[i]), fr = PackedRow(game.record.MoveFrom[i]);
      const int tc = PackedColumn(game.record.MoveTo[i]), tr = PackedRow(game.record.MoveTo[i]);
      ASSERT_TRUE(IsLegalMove(replay, fc, fr, tc, tr)) << "move " << i;
      replay.at(tc, tr) = replay.at(fc, fr);
      replay.at(fc, fr) = kEmpty;
    }
    EXPECT_EQ(replay, game.board);
    EXPECT_EQ(IsFinished(replay), pinned.solved);
  }
}

TEST_F(Attempt, EndsAsFailedWhenTheRecordIsFull) {
  Deal(1207, 42);
  game.record.MoveIndex = MoveRecord::kCapacity - 1;

  const AttemptResult result = PlayAttempt(game);

  EXPECT_FALSE(result.solved);
  EXPECT_EQ(result.moves, 2);
  EXPECT_TRUE(game.record.Full());
  EXPECT_EQ(game.solve.SolveState, SolverState::kAttemptDue);
  EXPECT_EQ(game.solve.SolveProgressSum, result.progress);
  EXPECT_EQ(result.progress, CountProgressOf(game.board));
}

}  // namespace
}  // namespace zeilade
