#pragma once

#include <cstdint>
#include <utility>

#include "model/board.h"
#include "model/layout.h"
#include "support/dealt_board.h"

namespace zeilade::testing {

// Rows 1/5 clubs, 2/6 spades, 3/7 hearts, 4/8 diamonds, from the ace in the
// ace column down to the two in column 13; column 14 empty.
inline Board FinishedBoard() {
  Board board;
  constexpr int kSuits[] = {kClubs, kSpades, kHearts, kDiamonds};
  for (int row = 1; row <= kRows; ++row)
    for (int col = kAceColumn; col <= kColumns - 1; ++col)
      board.at(col, row) = MakeCard(kSuits[(row - 1) % 4], 15 - col);
  return board;
}

inline void Swap(Board& board, int colA, int rowA, int colB, int rowB) {
  std::swap(board.at(colA, rowA), board.at(colB, rowB));
}

}  // namespace zeilade::testing
