#include "solver/solution_search.h"

#include <gtest/gtest.h>

#include <string>

#include "exhaustive_search.h"
#include "solver_boards.h"

namespace zeilade {
namespace {

using testing::DealtBoard;
using testing::FinishedBoard;

constexpr SearchBudget kPositions{0, 200000};

// Finished but for the kings of rows 1 and 2, which have changed places: no
// gap lies anywhere but behind a two, so no card can move.
Board KingsSwapped() {
  Board board = FinishedBoard();
  testing::Swap(board, 2, 1, 2, 2);
  return board;
}

// The same, with the two of diamonds of row 8 out in column 14: the two twos
// of diamonds can change places through the gap behind the three for ever,
// but nothing ever reaches the kings. Lost, as only a search of all
// reachable positions can tell.
Board KingsSwappedWithAGapToPlayIn() {
  Board board = KingsSwapped();
  testing::Swap(board, 13, 8, 14, 8);
  return board;
}

TEST(SolutionSearch, TinyPositionsWithKnownAnswers) {
  SolutionSearch search(10);

  const SearchResult finished = search.Search(FinishedBoard(), 500, kPositions);
  EXPECT_EQ(finished.outcome, SearchOutcome::Solved);
  EXPECT_TRUE(finished.moves.empty());

  Board oneMove = FinishedBoard();
  testing::Swap(oneMove, 13, 1, 14, 2);
  const SearchResult last = search.Search(oneMove, 500, kPositions);
  ASSERT_EQ(last.outcome, SearchOutcome::Solved);
  EXPECT_EQ(last.moves, (std::vector<SolutionMove>{{PackCell(14, 2), PackCell(13, 1)}}));

  const SearchResult stuck = search.Search(KingsSwapped(), 500, kPositions);
  EXPECT_EQ(stuck.outcome, SearchOutcome::Unwinnable);
  EXPECT_EQ(stuck.positions, 1u) << "answered without a search";

  // Dead by the cards that can never move again; without that test, only
  // the search of all reachable positions shows it.
  const SearchResult blocked = search.Search(KingsSwappedWithAGapToPlayIn(), 500, kPositions);
  EXPECT_EQ(blocked.outcome, SearchOutcome::Unwinnable);
  EXPECT_EQ(blocked.positions, 1u);
  search.UsePruning(false);
  const SearchResult searched = search.Search(KingsSwappedWithAGapToPlayIn(), 500, kPositions);
  EXPECT_EQ(searched.outcome, SearchOutcome::Unwinnable);
  EXPECT_GT(searched.positions, 1u);
}

TEST(SolutionSearch, NoProofWithoutRoomForEveryPositionOrWithinTheBudget) {
  SolutionSearch tiny(1);  // one position fits: the start
  tiny.UsePruning(false);
  EXPECT_EQ(tiny.Search(KingsSwappedWithAGapToPlayIn(), 500, {0, 2000}).outcome,
            SearchOutcome::Undecided);

  SolutionSearch search(10);
  const SearchResult spent = search.Search(DealtBoard(1), 500, {0, 50});
  EXPECT_EQ(spent.outcome, SearchOutcome::Undecided);
  EXPECT_LE(spent.positions, 50u);
}

// Positions where the hint got stuck, lost as the search of every
// reachable board shows, with more boards than a table of 12 entries holds.
// The prover proves them with room enough; when its table fills first, it
// never says lost, whether or not the dead-position test cuts the search.
TEST(SolutionSearch, TheProverSaysLostOnlyWhenItSawEverything) {
  int proofs = 0, refused = 0;
  for (const Board& start : testing::HintDeadEnds(1, 12, {3, 10})) {
    const auto reach = testing::ExploreAll(start, 3000);
    if (!reach || reach->winnable[0] || reach->boards.size() < 100) continue;
    SolutionSearch roomy(10, SearchStrategy::Prover, 20);
    roomy.UsePruning(false);
    EXPECT_EQ(roomy.Search(start, 500, {}).outcome, SearchOutcome::Unwinnable);
    ++proofs;
    for (const bool pruning : {false, true}) {
      SolutionSearch cramped(4, SearchStrategy::Prover, 4);
      cramped.UsePruning(pruning);
      const SearchResult result = cramped.Search(start, 500, {});
      if (!pruning) {
        EXPECT_EQ(result.outcome, SearchOutcome::Undecided);
      }
      refused += result.outcome == SearchOutcome::Undecided;
      EXPECT_NE(result.outcome, SearchOutcome::Solved);
    }
  }
  EXPECT_GT(proofs, 0);
  EXPECT_GT(refused, 0);
}

TEST(SolutionSearch, NoSolutionLongerThanTheMovesAllowed) {
  Board twoMoves = FinishedBoard();
  testing::Swap(twoMoves, 13, 1, 14, 2);
  testing::Swap(twoMoves, 13, 3, 14, 4);
  SolutionSearch search(10);
  EXPECT_EQ(search.Search(twoMoves, 2, kPositions).outcome, SearchOutcome::Solved);
  const SearchResult tooShort = search.Search(twoMoves, 1, {0, 2000});
  EXPECT_EQ(tooShort.outcome, SearchOutcome::Undecided);
  EXPECT_TRUE(tooShort.tooLong);
}

// Every solution found replays to a finished board by the game's move rule,
// fits the record, and comes out the same when searched again.
TEST(SolutionSearch, SolutionsOfDealsReplayAndAreReproducible) {
  SolutionSearch search;
  int solved = 0;
  const std::uint16_t kGames[] = {0, 1, 2, 3, 4, 5, 1207, 30000, 65535};
  for (const std::uint16_t game : kGames) {
    SCOPED_TRACE(game);
    const Board start = DealtBoard(game);
    const SearchResult result = search.Search(start, 500, kPositions);
    if (result.outcome != SearchOutcome::Solved) continue;
    ++solved;
    EXPECT_LE(result.moves.size(), 500u);
    EXPECT_TRUE(ReplaysToFinished(start, result.moves));
    const SearchResult again = search.Search(start, 500, kPositions);
    EXPECT_EQ(again.moves, result.moves);
    EXPECT_EQ(again.positions, result.positions);
  }
  EXPECT_GE(solved, 7);
}

// Cutting dead positions off in every pass, not only in those that try
// every move, must lose no win: the boards along solutions of deals, from
// the deal to a few moves before the end, are all winnable; each is solved
// again, and never called lost.
TEST(SolutionSearch, CuttingDeadPositionsInEveryPassLosesNoWin) {
  SolutionSearch plain;
  SolutionSearch cutting(16);
  cutting.PruneEveryPass(true);
  constexpr std::uint16_t kGames[] = {1, 2, 3, 4, 5, 6};
  for (const std::uint16_t game : kGames) {
    Board board = DealtBoard(game);
    const SearchResult solution = plain.Search(board, 500, kPositions);
    ASSERT_EQ(solution.outcome, SearchOutcome::Solved) << game;
    const std::size_t length = solution.moves.size();
    for (std::size_t played = 0; played + 3 < length; ++played) {
      const SolutionMove move = solution.moves[played];
      board.at(PackedColumn(move.to), PackedRow(move.to)) =
          board.at(PackedColumn(move.from), PackedRow(move.from));
      board.at(PackedColumn(move.from), PackedRow(move.from)) = kEmpty;
      if (played % 16 != 0 && played + 10 < length) continue;
      SCOPED_TRACE(std::to_string(game) + " after " + std::to_string(played + 1));
      const SearchResult result = cutting.Search(board, 500, kPositions);
      ASSERT_EQ(result.outcome, SearchOutcome::Solved);
      EXPECT_TRUE(ReplaysToFinished(board, result.moves));
    }
  }
}

}  // namespace
}  // namespace zeilade
