/*
 * Writes the ordered layout and measures boards; the finished test takes the count first, then
 * checks the suits.
 */
#include "model/layout.h"

namespace zeilade {

void WriteOrderedLayout(Board& board) {
  for (int row = 1; row <= kRows; ++row) board.at(kAceColumn, row) = kEmpty;
  for (int row = 1; row <= 4; ++row) {
    for (int col = kFirstFieldColumn; col <= kColumns; ++col) {
      // The suit is one high bit, the rank the low bits: row 1, column 2 gives 128 + 14 = 142, an
      // ace; row 4, column 14 gives 16 + 2 = 18, a two.
      const auto code = static_cast<CardCode>((0x80 >> (row - 1)) + 16 - col);
      board.at(col, row) = code;
      board.at(col, row + 4) = code;
    }
  }
}

std::uint8_t CountProgressOf(const Board& board) {
  // An empty cell has rank 0, whose columns (15, 16) lie off the board.
  int inPlace = 0;
  for (int row = 1; row <= kRows; ++row) {
    for (int col = 1; col <= kColumns - 1; ++col) {
      if (HomeColumn(RankOf(board.at(col, row))) == col) ++inPlace;
    }
    for (int col = kFirstFieldColumn; col <= kColumns; ++col) {
      if (EdgeColumn(RankOf(board.at(col, row))) == col) ++inPlace;
    }
  }
  return static_cast<std::uint8_t>(inPlace);
}

bool IsFinished(const Board& board) {
  // The ordered layout counts 104 as well; the loop below rejects it at column 2, behind the empty
  // ace column.
  if (CountProgressOf(board) != 104) return false;
  for (int row = 1; row <= kRows; ++row) {
    for (int col = kFirstFieldColumn; col <= kColumns - 1; ++col) {
      // Whole-number comparison: an empty left neighbour gives -1 and never matches.
      if (int{board.at(col, row)} != int{board.at(col - 1, row)} - 1) return false;
    }
  }
  return true;
}

}  // namespace zeilade
