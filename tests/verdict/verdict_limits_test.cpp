// The verdict at the limits a long session reaches: a prover table that
// fills up, and the record's 500 moves.
#include <gtest/gtest.h>

#include <vector>

#include "hints/solver_attempt.h"
#include "model/game_session.h"
#include "platform/fake/fake_clock.h"
#include "solver/portfolio.h"
#include "verdict/line_of_play.h"
#include "verdict/verdict_watch.h"
#include "worker/inline_worker.h"

namespace zeilade {
namespace {

SearchResult DecideWell(const Board& board, int played) {
  Portfolio portfolio(20);
  DecideOptions options;
  options.budget = {0, 400000};
  options.continuing = played > 0;
  options.maxMoves = History::kCapacity - played;
  return portfolio.Decide(board, options);
}

// A prover whose table is full long before its budget ends has proven
// nothing: the line's bisection then never names a position winnable that
// is not, nor a lost one winnable.
TEST(VerdictLimits, AFullProverTableIsNeverTakenForAProof) {
  FakeClock clock;
  GameSession session(clock);
  session.StartGame(4248);
  PlayAttempt(session);
  InlineWorker worker;
  VerdictOptions options;
  options.budget = {0, 200000};
  options.thinking = {};
  options.proverBits = 6;  // 48 positions
  VerdictWatch watch(session, worker, options);
  session.AddObserver(watch);
  watch.SetEnabled(true);
  const Verdict verdict = watch.verdict();
  ASSERT_EQ(verdict.kind, VerdictKind::Lost);
  ASSERT_TRUE(verdict.lineSearched);
  const std::vector<Board> line = LineOfPlay(session.board(), session.history());
  const int played = static_cast<int>(line.size()) - 1;
  // Every position the cache calls lost the well-equipped search never solves.
  for (int index = 0; index <= played; ++index) {
    const PositionVerdict* known = watch.cache().Find(line[static_cast<std::size_t>(index)]);
    if (known && known->outcome == SearchOutcome::Unwinnable && !known->noMove) {
      EXPECT_NE(DecideWell(line[static_cast<std::size_t>(index)], index).outcome,
                SearchOutcome::Solved)
          << index;
    }
  }

  if (verdict.lastWinnable >= 0) {
    const auto last = static_cast<std::size_t>(verdict.lastWinnable);
    EXPECT_EQ(watch.cache().Find(line[last])->outcome, SearchOutcome::Solved);
  }
  session.RemoveObserver(watch);
}

// With the record nearly full, a solution is only shown when it fits the
// moves left; once full, the solution's move is refused and the line says
// why, and nothing breaks on a line of 501 positions.
TEST(VerdictLimits, TheFullRecordLeavesNoSolutionThatCannotBeRecorded) {
  FakeClock clock;
  GameSession session(clock);
  session.StartGame(1207);
  // The ace of (4,1) shuttles in the ace column: 498 moves.
  ASSERT_TRUE(session.Play({{4, 1}, {1, 1}}).moved);
  for (int row = 1; session.history().Cursor() < MoveRecord::kCapacity - 1; row = 3 - row)
    ASSERT_TRUE(session.Play({{1, row}, {1, 3 - row}}).moved);
  InlineWorker worker;
  VerdictOptions options;
  options.budget = {0, 50000};
  options.thinking = {0, 100000};
  options.proverBits = 16;
  VerdictWatch watch(session, worker, options);
  session.AddObserver(watch);
  watch.SetEnabled(true);
  for (int left = 2; left >= 0; --left) {
    SCOPED_TRACE(::testing::Message() << left << " moves left");
    ASSERT_EQ(History::kCapacity - (session.history().Cursor() - 1), left);
    const Verdict verdict = watch.verdict();
    ASSERT_NE(verdict.kind, VerdictKind::Checking);
    if (verdict.kind == VerdictKind::Winnable) {
      EXPECT_LE(verdict.solutionMoves, left);
    }
    EXPECT_LE(watch.cache().size(), watch.cache().capacity());
    if (left == 0) break;
    const int row = session.board().at(1, 1) == kEmpty ? 2 : 1;
    ASSERT_TRUE(session.Play({{1, row}, {1, 3 - row}}).moved);
  }
  ASSERT_TRUE(session.history().Full());
  EXPECT_EQ(watch.PlaySolutionMove(), VerdictWatch::Answer::Refused);
  const int row = session.board().at(1, 1) == kEmpty ? 2 : 1;
  EXPECT_FALSE(session.Play({{1, row}, {1, 3 - row}}).moved);
  watch.NoteRefusedMove();
  EXPECT_TRUE(watch.verdict().recordFull);
  session.RemoveObserver(watch);
}

}  // namespace
}  // namespace zeilade
