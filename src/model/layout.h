#pragma once

#include <cstdint>

#include "model/board.h"

namespace zeilade {

// Empties the ace column and writes the ordered layout into the field:
// rows 1/5 clubs, 2/6 spades, 3/7 hearts, 4/8 diamonds, each A K D B 10 .. 2
// from column 2 to 14. Every deal shuffles starting from exactly this order.
void WriteOrderedLayout(Board& board);

// Cards whose rank fits their column in a finished row or in the ordered
// layout; suits are not looked at. 0..104.
std::uint8_t CountProgressOf(const Board& board);

// True when every row runs in one suit from the ace in the ace column down
// to the two in column 13.
bool IsFinished(const Board& board);

}  // namespace zeilade
