#pragma once

#include <ostream>

#include "model/board.h"

namespace zeilade::cli {

// 8 lines, row 1 first, each with the 14 codes of its row as two-digit
// upper-case hex, column 1 first, "00" for an empty place.
void WriteBoardHex(const Board& board, std::ostream& out);

// The same board for a reader: numbered rows and columns, cards as rank
// letter and suit symbol, "--" for an empty place, and a key to the letters.
void WriteBoardCards(const Board& board, std::ostream& out);

}  // namespace zeilade::cli
