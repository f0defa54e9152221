#pragma once

#include <array>
#include <cstdio>
#include <string>

#include "model/board.h"

namespace zeilade::testing {

// One row of the field (columns 2..14) as upper-case hex codes separated by
// blanks, the way the deal fixtures are written.
inline std::string FieldRowHex(const Board& board, int row) {
  std::string text;
  for (int col = kFirstFieldColumn; col <= kColumns; ++col) {
    char cell[4];
    std::snprintf(cell, sizeof cell, "%02X", board.at(col, row));
    if (!text.empty()) text += ' ';
    text += cell;
  }
  return text;
}

// Every code's count on the board; index = CardCode.
inline std::array<int, 256> CardCounts(const Board& board) {
  std::array<int, 256> counts{};
  for (int col = 1; col <= kColumns; ++col)
    for (int row = 1; row <= kRows; ++row) ++counts[board.at(col, row)];
  return counts;
}

// 104 cards, each of the 52 codes twice, and 8 gaps.
inline bool HoldsTwoFullPacks(const Board& board) {
  const auto counts = CardCounts(board);
  if (counts[0] != kGapCount) return false;
  for (int suit : {0x80, 0x40, 0x20, 0x10})
    for (int rank = 2; rank <= 14; ++rank)
      if (counts[suit + rank] != 2) return false;
  return true;
}

}  // namespace zeilade::testing
