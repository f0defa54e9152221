#include "solver/beam_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

#include "exhaustive_search.h"
#include "solver_boards.h"

namespace zeilade {
namespace {

// The beam never proves anything, so its soundness is this: a win only of a
// winnable board, every win replaying by the move rule and within the
// moves allowed. Checked against the list of every reachable board of
// shuffled ends (narrow beams, which die out and widen, and noise), and on
// walks back from finished boards, winnable by construction, where most
// must be found.
TEST(BeamSearch, WinsOnlyWinnableBoardsAndEveryWinReplays) {
  std::mt19937 random(20261231);
  BeamSearch narrow(12, 2, 16);
  BeamWeights noisy;
  noisy.noise = 50;
  narrow.UseWeights(noisy);
  int won = 0, lostSeen = 0;
  for (int trial = 0; trial < 300; ++trial) {
    const Board start = testing::ShuffledEnd(random);
    const auto reach = testing::ExploreAll(start, 4000);
    if (!reach) continue;
    const std::size_t step = reach->boards.size() / 6 + 1;
    for (std::size_t b = 0; b < reach->boards.size(); b += step) {
      SCOPED_TRACE("trial " + std::to_string(trial) + ", board " + std::to_string(b));
      const Board& board = reach->boards[b];
      narrow.Begin(board, 500);
      narrow.Advance(3000);
      const SearchResult& result = narrow.Result();
      ASSERT_NE(result.outcome, SearchOutcome::Unwinnable);
      lostSeen += !reach->winnable[b];
      if (result.outcome == SearchOutcome::Solved) {
        ASSERT_TRUE(reach->winnable[b]) << "a win of a lost board";
        ASSERT_TRUE(ReplaysToFinished(board, result.moves));
        ++won;
      }
    }
  }
  BeamSearch beam(14, 16, 64);
  int walksWon = 0;
  for (int walk = 0; walk < 40; ++walk) {
    const Board start = testing::WalkBackFromFinished(random, 10 + walk, [](const Board&) {});
    constexpr int kAllowed = 120;
    beam.Begin(start, kAllowed);
    beam.Advance(20000);
    const SearchResult& result = beam.Result();
    ASSERT_NE(result.outcome, SearchOutcome::Unwinnable);
    if (result.outcome == SearchOutcome::Solved) {
      ASSERT_TRUE(ReplaysToFinished(start, result.moves)) << "walk " << walk;
      ASSERT_LE(static_cast<int>(result.moves.size()), kAllowed);
      ++walksWon;
    }
  }
  // Guards against a fixture that tests nothing.
  EXPECT_GT(won, 100);
  EXPECT_GT(lostSeen, 15);
  EXPECT_GT(walksWon, 30);
  RecordProperty("won", won);
  RecordProperty("walksWon", walksWon);
}

// Searched in steps, the beam ends exactly as in one go: what the
// portfolio's turns rely on for answers that are the same on any number of
// threads.
TEST(BeamSearch, StepsEndAsOneSearch) {
  BeamSearch whole, steps;
  for (const std::uint16_t game : {std::uint16_t{1}, std::uint16_t{2}, std::uint16_t{3}}) {
    const Board board = testing::DealtBoard(game);
    whole.Begin(board, 500);
    whole.Advance(100000);
    steps.Begin(board, 500);
    while (steps.Result().positions < 100000 &&
           !steps.Advance(std::min<std::uint64_t>(777, 100000 - steps.Result().positions))) {
    }
    EXPECT_EQ(whole.Result().outcome, steps.Result().outcome) << game;
    EXPECT_EQ(whole.Result().positions, steps.Result().positions) << game;
    EXPECT_EQ(whole.Result().moves, steps.Result().moves) << game;
  }
}

// A start with no move to try, or none within the moves allowed, ends the
// beam at once, undecided: it must not widen round after round for ever.
TEST(BeamSearch, NothingToTryEndsTheSearch) {
  // Finished but for the kings of rows 1 and 2: no card can move.
  Board stuck = testing::FinishedBoard();
  testing::Swap(stuck, 2, 1, 2, 2);
  const Board dealt = testing::DealtBoard(1);
  const struct {
    const Board& board;
    int allowed;
  } cases[] = {{stuck, 500}, {dealt, 0}};
  BeamSearch beam(12);
  for (const auto& c : cases) {
    beam.Begin(c.board, c.allowed);
    EXPECT_TRUE(beam.Advance(1000000));
    EXPECT_EQ(beam.Result().outcome, SearchOutcome::Undecided);
    EXPECT_LT(beam.Result().positions, 100u);
  }
}

}  // namespace
}  // namespace zeilade
