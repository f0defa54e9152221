/*
 * Plays whole solver attempts on dealt games and checks them against pinned results, against the
 * move rule and against a full move record. The fixture deals a game, sets the generator's seed
 * and clears the observer, in that order, so that a test sees only the attempt's own draws and
 * events.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "hints/solver_attempt.h"
#include "model/deal.h"
#include "model/layout.h"
#include "model/move_rule.h"
#include "pinned_attempts.h"
#include "platform/fake/fake_clock.h"
#include "support/dealt_board.h"
#include "support/recording_observer.h"

namespace zeilade {
namespace {

using testing::DealtBoard;

// Moves are read from index 1. A move from 0x41 to 0x11 becomes "4111", and moves are joined by
// single blanks.
std::string MovesText(const MoveRecord& record, int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) {
    char move[8];
    std::snprintf(move, sizeof move, "%02X%02X", record.moveFrom[i], record.moveTo[i]);
    if (!text.empty()) text += ' ';
    text += move;
  }
  return text;
}

class Attempt : public ::testing::Test {
 protected:
  Attempt() { session.AddObserver(observer); }

  void Deal(std::uint16_t gameNumber, std::uint32_t seed) {
    session.StartGame(gameNumber);
    session.random().seed = seed;
    observer.events.clear();
  }

  // The session is built on the clock and told of the observer, so it is declared last: it is
  // constructed after both and destroyed before them.
  FakeClock clock;
  testing::RecordingObserver observer;
  GameSession session{clock};
};

TEST_F(Attempt, SeededAttemptsReplayThePinnedMovesAndEveryMoveIsLegal) {
  for (const auto& pinned : testing::kPinnedAttempts) {
    SCOPED_TRACE(pinned.game);
    Deal(pinned.game, pinned.seed);

    const AttemptResult result = PlayAttempt(session);

    EXPECT_EQ(result.solved, pinned.solved);
    EXPECT_EQ(result.progress, pinned.progress);
    EXPECT_EQ(MovesText(session.record(), result.moves), pinned.moves);
    EXPECT_EQ(session.Finished(), pinned.solved);
    // Every move is told, and a finished game once.
    EXPECT_EQ(observer.events.size(), result.moves + (pinned.solved ? 1u : 0u));
    EXPECT_EQ(!observer.events.empty() && observer.events.back() == "Finished", pinned.solved);

    Board replay = DealtBoard(pinned.game);
    for (int i = 1; i <= result.moves; ++i) {
      const MoveRecord& record = session.record();
      const int fc = PackedColumn(record.moveFrom[i]), fr = PackedRow(record.moveFrom[i]);
      const int tc = PackedColumn(record.moveTo[i]), tr = PackedRow(record.moveTo[i]);
      // Checked on a separate board before the move is applied, because legality depends on the
      // position that the earlier moves left.
      ASSERT_TRUE(IsLegalMove(replay, fc, fr, tc, tr)) << "move " << i;
      replay.at(tc, tr) = replay.at(fc, fr);
      replay.at(fc, fr) = kEmpty;
    }
    EXPECT_EQ(replay, session.board());
    EXPECT_EQ(IsFinished(replay), pinned.solved);
  }
}

TEST_F(Attempt, EndsAsFailedWhenTheRecordIsFull) {
  Deal(1207, 42);
  // 498 moves: the ace of (4,1) shuttles in the ace column, two places are left.
  session.Play({{4, 1}, {1, 1}});
  // 3 - row swaps rows 1 and 2. A refused move would leave the cursor where it is and the loop
  // endless, so the assertion leaves the test.
  for (int row = 1; session.history().Cursor() < MoveRecord::kCapacity - 1; row = 3 - row)
    ASSERT_TRUE(session.Play({{1, row}, {1, 3 - row}}).moved);
  session.random().seed = 42;

  const AttemptResult result = PlayAttempt(session);

  EXPECT_FALSE(result.solved);
  // Counts the attempt's own moves, not the 498 already recorded.
  EXPECT_EQ(result.moves, 2);
  EXPECT_TRUE(session.history().Full());
  EXPECT_EQ(result.progress, CountProgressOf(session.board()));
}

}  // namespace
}  // namespace zeilade
