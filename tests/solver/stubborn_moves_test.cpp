#include "solver/stubborn_moves.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "exhaustive_search.h"
#include "model/layout.h"
#include "solver/portfolio.h"
#include "solver/solution_search.h"
#include "solver_boards.h"

namespace zeilade {
namespace {

using testing::FinishedBoard;
using testing::ShuffledEnd;

int CountMoves(const Board& board, bool stubborn) {
  const SearchPosition position(board);
  SearchMove moves[kMostMoves];
  const int count = position.LegalMoves(moves, SearchPosition::MoveSet::Every);
  return stubborn ? KeepStubbornMoves(position, moves, count) : count;
}

// The invariant that makes the prover's proofs sound: searching only the
// moves of stubborn sets finds a win exactly where one exists. Checked over
// every board reachable from many shuffled ends, for a sample of boards as
// start of the prover (the dead-position cut switched off, so that only the
// stubborn sets decide what is searched); and a kept move always exists
// where any move does.
TEST(StubbornMoves, ThePrunedProverFindsEveryWinAndOnlyProvesLostBoards) {
  std::mt19937 random(20261216);
  SolutionSearch prover(10, SearchStrategy::Prover, 16);
  prover.UsePruning(false);
  prover.UseMoveReduction(true, 0);
  int winnable = 0, lost = 0, pruned = 0;
  for (int trial = 0; trial < 400; ++trial) {
    const Board start = ShuffledEnd(random);
    const auto reach = testing::ExploreAll(start, 4000);
    if (!reach) continue;
    const std::size_t step = reach->boards.size() / 8 + 1;
    for (std::size_t b = 0; b < reach->boards.size(); b += step) {
      SCOPED_TRACE("trial " + std::to_string(trial) + ", board " + std::to_string(b));
      const Board& board = reach->boards[b];
      const int all = CountMoves(board, false);
      const int kept = CountMoves(board, true);
      ASSERT_LE(kept, all);
      ASSERT_EQ(kept == 0, all == 0);
      pruned += kept < all;
      const SearchResult result = prover.Search(board, 500, {});
      if (reach->winnable[b]) {
        ++winnable;
        ASSERT_TRUE(result.outcome == SearchOutcome::Solved || result.tooLong)
            << "a win lost to the pruning";
      } else {
        ++lost;
        ASSERT_EQ(result.outcome, SearchOutcome::Unwinnable);
      }
    }
  }
  // Guards against a fixture that tests nothing.
  EXPECT_GT(winnable, 100);
  EXPECT_GT(lost, 30);
  EXPECT_GT(pruned, 100);
  RecordProperty("winnable", winnable);
  RecordProperty("lost", lost);
}

// The ordered passes as a position after moves of play gets them (dead
// positions cut off, stubborn sets while they skip run-breaking moves), in
// several streams, against the list of every reachable board of shuffled
// ends and on walks back from finished boards: they never find a win of a
// lost board, never call a winnable one lost, and every win replays by the
// move rule.
TEST(StubbornMoves, OrderedPassesWithStubbornSetsAgreeWithEveryReachableBoard) {
  std::mt19937 random(20261231);
  SolutionSearch search(14);
  search.PruneEveryPass(true);
  search.ReducePromisingPasses(true);
  int won = 0, lost = 0;
  for (int trial = 0; trial < 400; ++trial) {
    const Board start = ShuffledEnd(random);
    const auto reach = testing::ExploreAll(start, 4000);
    if (!reach) continue;
    const std::size_t step = reach->boards.size() / 6 + 1;
    for (std::size_t b = 0; b < reach->boards.size(); b += step) {
      SCOPED_TRACE("trial " + std::to_string(trial) + ", board " + std::to_string(b));
      const Board& board = reach->boards[b];
      for (const std::uint64_t stream : {0u, 1u, 2u}) {
        search.UseStream(stream);
        const SearchResult result = search.Search(board, 500, {0, 200000});
        if (result.outcome == SearchOutcome::Solved) {
          ASSERT_TRUE(reach->winnable[b]) << "a win of a lost board";
          ASSERT_TRUE(ReplaysToFinished(board, result.moves));
          ++won;
        } else if (result.outcome == SearchOutcome::Unwinnable) {
          ASSERT_FALSE(reach->winnable[b]) << "a winnable board called lost";
          ++lost;
        }
      }
    }
  }
  // Walks back from finished boards: winnable by construction, with many
  // moves open at once, where the first move tried is often the wrong one.
  for (int walk = 0; walk < 40; ++walk) {
    const Board start = testing::WalkBackFromFinished(random, 6 + walk / 2, [](const Board&) {});
    for (const std::uint64_t stream : {0u, 1u, 2u}) {
      search.UseStream(stream);
      const SearchResult result = search.Search(start, 500, {0, 5000});
      ASSERT_NE(result.outcome, SearchOutcome::Unwinnable) << "walk " << walk << ": a win lost";
      if (result.outcome == SearchOutcome::Solved) {
        ASSERT_TRUE(ReplaysToFinished(start, result.moves));
        ++won;
      }
    }
  }
  // Guards against a fixture that tests nothing.
  EXPECT_GT(won, 150);
  EXPECT_GT(lost, 30);
}

// The same on boards where many moves are open at once, too many boards
// to list: on walks back from finished boards each is winnable by
// construction, so the prover with stubborn sets from its first position
// (and without the dead-position cut, which would hide a lost win) must
// never say lost. Most find a win at once; a few stay undecided.
TEST(StubbornMoves, NeverLosesTheWinOfABoardThatPlayLeadsToTheFinishedBoard) {
  std::mt19937 random(7);
  SolutionSearch prover(14, SearchStrategy::Prover, 18);
  prover.UsePruning(false);
  prover.UseMoveReduction(true, 0);
  int solved = 0, pruned = 0;
  for (int walk = 0; walk < 60; ++walk) {
    const Board start = testing::WalkBackFromFinished(random, 6 + walk / 2, [](const Board&) {});
    const int all = CountMoves(start, false);
    pruned += CountMoves(start, true) < all;
    const SearchResult result = prover.Search(start, 500, {0, 5000});
    ASSERT_NE(result.outcome, SearchOutcome::Unwinnable) << "walk " << walk << ": a win lost";
    solved += result.outcome == SearchOutcome::Solved || result.tooLong;
  }
  // Guards against boards that test nothing.
  EXPECT_GT(solved, 40);
  EXPECT_GT(pruned, 10);
  RecordProperty("solved", solved);
}

// A real position with far more boards than can be listed: where the hint
// got stuck in game 9, three moves before. It is winnable (the portfolio
// finds a solution, checked by the move rule), and a stubborn set that
// leaves out a move it needs (one gap's moves alone, unclosed) makes the
// prover call it lost after about 23,000 positions.
TEST(StubbornMoves, ARealWinnablePositionIsNeverCalledLost) {
  const std::vector<Board> starts = testing::HintDeadEnds(9, 9, {3});
  ASSERT_EQ(starts.size(), 1u);
  Portfolio portfolio(16);
  DecideOptions options;
  options.budget.positions = 1000000;
  options.continuing = true;
  ASSERT_EQ(portfolio.Decide(starts[0], options).outcome, SearchOutcome::Solved);
  SolutionSearch prover(14, SearchStrategy::Prover, 18);
  prover.UseMoveReduction(true, 0);
  EXPECT_NE(prover.Search(starts[0], 500, {0, 40000}).outcome, SearchOutcome::Unwinnable);
}

// Where two gaps' plays cannot touch each other, one of them is searched
// alone: either copy of the two of clubs behind the three of row 1 (both
// copies fit: both moves stay), rather than any of the eight aces into the
// empty ace place.
TEST(StubbornMoves, IndependentGapsAreSearchedOneAtATime) {
  Board board = FinishedBoard();
  testing::Swap(board, 13, 1, 14, 2);  // the two of clubs of row 1 into row 2's column 14
  testing::Swap(board, 1, 6, 14, 6);   // the ace of spades of row 6 into row 6's column 14
  EXPECT_EQ(CountMoves(board, false), 10);
  EXPECT_EQ(CountMoves(board, true), 2);
  SolutionSearch prover(10, SearchStrategy::Prover, 16);
  prover.UseMoveReduction(true, 0);
  EXPECT_EQ(prover.Search(board, 500, {}).outcome, SearchOutcome::Solved);
}

}  // namespace
}  // namespace zeilade
