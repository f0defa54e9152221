#include "solver/dead_position.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "exhaustive_search.h"
#include "model/move_rule.h"
#include "solver/solution_search.h"
#include "solver_boards.h"

namespace zeilade {
namespace {

using testing::FinishedBoard;
using testing::Swap;

bool Dead(const Board& board) {
  return IsDeadPosition(SearchPosition(board));
}

struct DeadCase {
  const char* what;
  Board board;
  bool dead;
};

// Rows 1 and 5 hold the clubs: the copy of a card in row 1 is met first,
// the one in row 5 second.
std::vector<DeadCase> HandMadeCases() {
  std::vector<DeadCase> cases;
  cases.push_back({"finished", FinishedBoard(), false});

  Board kings = FinishedBoard();
  Swap(kings, 2, 1, 2, 2);
  cases.push_back({"kings of two rows swapped, no move", kings, true});

  // The twos of diamonds can swap places through the gap behind the three
  // for ever, but no card ever reaches the kings.
  Board kingsWithPlay = kings;
  Swap(kingsWithPlay, 13, 8, 14, 8);
  cases.push_back({"kings swapped, a gap to play in", kingsWithPlay, true});

  // One move from finished, through the second copy of the three of clubs
  // or through the first: each copy of a leader counts.
  for (const int row : {1, 5}) {
    Board oneMove = FinishedBoard();
    Swap(oneMove, 13, row, 14, row);
    cases.push_back(
        {row == 1 ? "gap behind the first copy" : "gap behind the second copy", oneMove, false});
  }

  // The two of clubs of row 5 stands in row 2's column 14; only the gap
  // behind row 5's three of clubs takes it, and only one copy must move.
  Board otherRow = FinishedBoard();
  Swap(otherRow, 13, 5, 14, 2);
  cases.push_back({"one copy out in another row", otherRow, false});

  // An ace may always return to the ace column while one of its places is
  // empty, and the king behind it may follow.
  Board aceOut = FinishedBoard();
  Swap(aceOut, 1, 4, 14, 4);
  cases.push_back({"an ace out of the ace column", aceOut, false});
  return cases;
}

TEST(DeadPosition, HandMadePositions) {
  for (const DeadCase& c : HandMadeCases()) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Dead(c.board), c.dead);
    // Each verdict agrees with a search of every reachable board.
    const auto reach = testing::ExploreAll(c.board, 100000);
    ASSERT_TRUE(reach);
    if (c.dead) {
      EXPECT_FALSE(reach->winnable[0]);
    }
  }
}

// The test is only as good as its soundness: over every board reachable
// from where the hint got stuck in games 1-40 (and a few moves before),
// no board it calls dead can still be finished. The prover, with the test
// and the stubborn sets, with the test alone and with neither, and the
// ordered passes cutting dead positions off from their first pass on, give
// the verdict the exhaustive search gives.
TEST(DeadPosition, NeverCallsAWinnableBoardDeadAndTheProverAgrees) {
  const std::vector<Board> starts = testing::HintDeadEnds(1, 40, {0, 1, 3, 10});
  SolutionSearch pruned(12, SearchStrategy::Prover, 20);
  pruned.UseMoveReduction(true, 0);
  SolutionSearch deadCutOnly(12, SearchStrategy::Prover, 20);
  deadCutOnly.UseMoveReduction(false);
  SolutionSearch unpruned(12, SearchStrategy::Prover, 20);
  unpruned.UsePruning(false);
  unpruned.UseMoveReduction(false);
  SolutionSearch ordered(12);
  ordered.PruneEveryPass(true);
  int explored = 0, lost = 0, deadSeen = 0, provedByTheTestAlone = 0;
  for (std::size_t i = 0; i < starts.size(); ++i) {
    SCOPED_TRACE("start " + std::to_string(i));
    const auto reach = testing::ExploreAll(starts[i], 1500);
    if (!reach) continue;
    ++explored;
    for (std::size_t b = 0; b < reach->boards.size(); ++b) {
      if (!Dead(reach->boards[b])) continue;
      ++deadSeen;
      ASSERT_FALSE(reach->winnable[b]) << "board " << b << " is winnable but called dead";
    }
    const bool winnable = reach->winnable[0];
    lost += !winnable;
    provedByTheTestAlone += Dead(starts[i]);
    for (SolutionSearch* search : {&pruned, &deadCutOnly, &unpruned, &ordered}) {
      const SearchResult result = search->Search(starts[i], 500, {});
      if (winnable) {
        EXPECT_TRUE(result.outcome == SearchOutcome::Solved || result.tooLong);
      } else {
        EXPECT_EQ(result.outcome, SearchOutcome::Unwinnable);
      }
    }
  }
  // Guards against a fixture that tests nothing.
  EXPECT_GT(lost, 0);
  EXPECT_GT(deadSeen, 0);
  EXPECT_GT(provedByTheTestAlone, 0);
  RecordProperty("explored", explored);
  RecordProperty("lost", lost);
}

// Every board from which the finished board can be reached must pass:
// boards on walks back from finished boards, near the end and far from it.
TEST(DeadPosition, NeverCallsABoardDeadThatPlayLeadsToTheFinishedBoard) {
  std::mt19937 random(20261216);
  int boards = 0, farFromTheEnd = 0;
  for (int walk = 0; walk < 150; ++walk) {
    const Board last = testing::WalkBackFromFinished(random, 1 + walk * 3, [&](const Board& board) {
      ++boards;
      ASSERT_FALSE(Dead(board)) << "walk " << walk << ", board " << boards;
    });
    int outOfHome = 0;
    for (int col = 1; col <= kColumns; ++col)
      for (int row = 1; row <= kRows; ++row)
        outOfHome += last.at(col, row) != kEmpty && HomeColumn(RankOf(last.at(col, row))) != col;
    farFromTheEnd += outOfHome >= 40;
  }
  // Guards against walks that never leave the end behind.
  EXPECT_GT(farFromTheEnd, 20);
  RecordProperty("boards", boards);
}

}  // namespace
}  // namespace zeilade
