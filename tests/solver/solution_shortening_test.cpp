/*
 * Solves dealt boards, pads each solution with pointless moves and checks that shortening takes
 * the padding out without spoiling the result. A running board follows the solution so that each
 * detour is legal where it is put in. The padded list then goes through the shortening and a
 * replay from the same start. A list that is no solution must come back as it was.
 */
#include "solver/solution_shortening.h"

#include <gtest/gtest.h>

#include <optional>

#include "model/move_rule.h"
#include "solver/solution_search.h"
#include "solver_boards.h"

namespace zeilade {
namespace {

using testing::DealtBoard;

// Asks no rule, so callers pass only moves known to be legal there.
void Make(Board& board, const SolutionMove& move) {
  board.at(PackedColumn(move.to), PackedRow(move.to)) =
      board.at(PackedColumn(move.from), PackedRow(move.from));
  board.at(PackedColumn(move.from), PackedRow(move.from)) = kEmpty;
}

bool Legal(const Board& board, const SolutionMove& move) {
  return IsLegalMove(board, PackedColumn(move.from), PackedRow(move.from), PackedColumn(move.to),
                     PackedRow(move.to));
}

// A detour on this board: a legal move that can be taken straight back.
std::optional<SolutionMove> DetourOn(const Board& board) {
  for (int sc = 1; sc <= kColumns; ++sc)
    for (int sr = 1; sr <= kRows; ++sr)
      for (int tc = 1; tc <= kColumns; ++tc)
        for (int tr = 1; tr <= kRows; ++tr) {
          const SolutionMove move{PackCell(sc, sr), PackCell(tc, tr)};
          if (!Legal(board, move)) continue;
          // The way back is judged on the board after the move, when the card's old cell is a gap.
          Board after = board;
          Make(after, move);
          if (Legal(after, {move.to, move.from})) return move;
        }
  return std::nullopt;
}

// A solution padded with detours (a move there and straight back) shortens
// to no more than the solution itself, and still replays to a finished board.
TEST(ShortenSolution, TakesOutDetoursAndStaysASolution) {
  SolutionSearch search;
  const std::uint16_t kGames[] = {1, 2};
  for (const std::uint16_t game : kGames) {
    SCOPED_TRACE(game);
    const Board start = DealtBoard(game);
    const SearchResult found = search.Search(start, 500, {0, 200000});
    ASSERT_EQ(found.outcome, SearchOutcome::Solved);

    std::vector<SolutionMove> padded;
    Board board = start;
    for (std::size_t i = 0; i < found.moves.size(); ++i) {
      // Before moves 0, 10, 20 and so on. A detour ends on the board it began on, so `board` needs
      // no update for it.
      if (i % 10 == 0) {
        if (const auto detour = DetourOn(board)) {
          padded.push_back(*detour);
          padded.push_back({detour->to, detour->from});
        }
      }
      padded.push_back(found.moves[i]);
      Make(board, found.moves[i]);
    }
    // Fails if no board offered a detour, since shortening would then have nothing to remove.
    ASSERT_GT(padded.size(), found.moves.size());
    ASSERT_TRUE(ReplaysToFinished(start, padded));

    const std::vector<SolutionMove> shortened = ShortenSolution(start, padded);
    EXPECT_LE(shortened.size(), found.moves.size());
    EXPECT_TRUE(ReplaysToFinished(start, shortened));
  }
}

TEST(ShortenSolution, LeavesAnythingButASolutionAlone) {
  const Board start = DealtBoard(1);
  const std::vector<SolutionMove> notASolution{{PackCell(2, 1), PackCell(1, 1)}};
  EXPECT_EQ(ShortenSolution(start, notASolution), notASolution);
}

}  // namespace
}  // namespace zeilade
