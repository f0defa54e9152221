/*
 * Checks SearchPosition against a plain Board and the game's move rule, which serve as the
 * reference. RuleMoves puts every pair of cells to the rule, SearchMoves brings the position's own
 * list into the same form, and the tests compare the two sets. Along play, a Board and a
 * SearchPosition are stepped side by side, so each move has to be made on both before the next
 * comparison.
 */
#include "solver/search_position.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <tuple>

#include "model/move_rule.h"
#include "solver_boards.h"

namespace zeilade {
namespace {

using testing::DealtBoard;
using testing::FinishedBoard;
using MoveSet = SearchPosition::MoveSet;

// Rows count from 1, so the remainder is taken from 0 and shifted back: by 3, row 1 lands on row
// 4, and the last rows wrap to the top. A negative shift could give a row below 1.
Board RowsRotated(const Board& board, int by) {
  Board rotated;
  for (int row = 1; row <= kRows; ++row)
    for (int col = 1; col <= kColumns; ++col)
      rotated.at(col, (row - 1 + by) % kRows + 1) = board.at(col, row);
  return rotated;
}

// Each tuple is source column, source row, target column, target row. The set keeps them sorted,
// which makes the choice of a move by its place in the list repeatable.
std::set<std::tuple<int, int, int, int>> RuleMoves(const Board& board) {
  std::set<std::tuple<int, int, int, int>> moves;
  for (int sc = 1; sc <= kColumns; ++sc)
    for (int sr = 1; sr <= kRows; ++sr)
      for (int tc = 1; tc <= kColumns; ++tc)
        for (int tr = 1; tr <= kRows; ++tr)
          if (IsLegalMove(board, sc, sr, tc, tr)) moves.insert({sc, sr, tc, tr});
  return moves;
}

std::set<std::tuple<int, int, int, int>> SearchMoves(const SearchPosition& position, MoveSet set) {
  SearchMove moves[kMostMoves];
  const int count = position.LegalMoves(moves, set);
  std::set<std::tuple<int, int, int, int>> found;
  for (int i = 0; i < count; ++i) {
    const PackedCell from = ToPackedCell(moves[i].from), to = ToPackedCell(moves[i].to);
    found.insert({PackedColumn(from), PackedRow(from), PackedColumn(to), PackedRow(to)});
  }
  // The set swallows duplicates, so a repeated move shows only as fewer entries than the count
  // returned.
  EXPECT_EQ(found.size(), static_cast<std::size_t>(count)) << "a move listed twice";
  return found;
}

// Along real play: every move the rule allows is offered, and no other; the
// key and the places kept as bit sets follow the board and come back when a
// move is taken back.
TEST(SearchPosition, OffersExactlyTheRulesMovesAndKeepsItsKeyAlongPlay) {
  const std::uint16_t kGames[] = {1, 1207, 65535};
  for (const std::uint16_t game : kGames) {
    SCOPED_TRACE(game);
    Board board = DealtBoard(game);
    SearchPosition position(board);
    for (int step = 0; step < 60; ++step) {
      const auto legal = RuleMoves(board);
      ASSERT_EQ(SearchMoves(position, MoveSet::Every), legal);
      if (legal.empty()) break;
      // Spreads the choice over the list: with 10 legal moves, steps 0, 1 and 2 take entries 0, 7
      // and 4. The break above keeps the remainder from dividing by zero.
      const auto [sc, sr, tc, tr] = *std::next(legal.begin(), (step * 7) % legal.size());
      const SearchCell from = ToSearchCell(sc, sr), to = ToSearchCell(tc, tr);
      const std::uint64_t before = position.Key();
      position.Move(from, to);
      // There and back by two plain moves here, by MoveUndoably and TakeBack below; both ways must
      // end on the key held before.
      position.Move(to, from);
      EXPECT_EQ(position.Key(), before);
      const SearchPosition::Undo undo = position.MoveUndoably(from, to);
      position.TakeBack(undo);
      EXPECT_EQ(position.Key(), before);
      // The board has not made the move yet, so a position built from it is the state to come back
      // to.
      EXPECT_EQ(position.CardSets(), SearchPosition(board).CardSets());
      position.Move(from, to);
      // The target takes the card before the source is emptied, or the card would be lost.
      board.at(tc, tr) = board.at(sc, sr);
      board.at(sc, sr) = kEmpty;
      // Built from scratch, so values carried along move by move are compared with newly computed
      // ones.
      const SearchPosition fresh(board);
      ASSERT_EQ(position.Key(), fresh.Key());
      ASSERT_EQ(position.Check(), fresh.Check());
      // RunLength counts rows from 0, the Board from 1.
      for (int row = 0; row < kRows; ++row)
        ASSERT_EQ(position.RunLength(row), fresh.RunLength(row)) << "row " << row;
      ASSERT_EQ(position.CardSets(), fresh.CardSets());
      ASSERT_EQ(position.GapSet(), fresh.GapSet());
    }
  }
}

TEST(SearchPosition, RowsInAnotherOrderAreOnePositionOtherCardsAreNot) {
  const Board board = DealtBoard(77);
  const SearchPosition position(board);
  const SearchPosition rotated(RowsRotated(board, 3));
  EXPECT_EQ(position.Key(), rotated.Key());
  EXPECT_EQ(position.Check(), rotated.Check());

  Board swapped = board;
  testing::Swap(swapped, 2, 1, 3, 1);
  // With two packs in play a swap of equal cards would change nothing, so the change is confirmed
  // before the keys are compared.
  ASSERT_NE(swapped, board);
  EXPECT_NE(SearchPosition(swapped).Key(), position.Key());
}

TEST(SearchPosition, FinishedRunsAndTheMovesThatWouldBreakThem) {
  Board board = FinishedBoard();
  // The two of clubs in row 1 steps out into column 14 of row 2.
  testing::Swap(board, 13, 1, 14, 2);
  const SearchPosition position(board);
  EXPECT_FALSE(position.Finished());
  // Row 1 now has a gap in column 13, which ends its run at 12; the card in column 14 of row 2
  // does not lengthen that row's 13.
  EXPECT_EQ(position.RunLength(0), 12);
  EXPECT_EQ(position.RunLength(1), 13);
  EXPECT_TRUE(SearchPosition(FinishedBoard()).Finished());
  // The other two of clubs (row 5) fits the gap as well, but would break its run.
  EXPECT_EQ(SearchMoves(position, MoveSet::Every).size(), 2u);
  EXPECT_EQ(SearchMoves(position, MoveSet::Promising),
            (std::set<std::tuple<int, int, int, int>>{{14, 2, 13, 1}}));
}

// The first board holds only known card codes, so its wrong number of copies has to be noticed.
TEST(SearchPosition, RefusesABoardThatIsNoPosition) {
  Board extraCard = FinishedBoard();
  extraCard.at(14, 1) = extraCard.at(2, 1);  // three kings of clubs, seven gaps
  EXPECT_THROW(SearchPosition{extraCard}, std::invalid_argument);
  Board noCard = FinishedBoard();
  noCard.at(5, 5) = 0x01;
  EXPECT_THROW(SearchPosition{noCard}, std::invalid_argument);
}

}  // namespace
}  // namespace zeilade
