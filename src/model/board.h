#pragma once

#include <cstdint>

#include "model/card.h"

namespace zeilade {

inline constexpr int kColumns = 14;
inline constexpr int kRows = 8;
inline constexpr int kAceColumn = 1;
inline constexpr int kFirstFieldColumn = 2;
inline constexpr int kGapCount = 8;

constexpr bool IsOnBoard(int col, int row) {
  return col >= 1 && col <= kColumns && row >= 1 && row <= kRows;
}

// The 14 x 8 board, addressed [column][row], both counted from 1 as the
// player sees them. Row and column 0 exist only to keep the 1-based
// addressing free of offsets; they stay empty.
struct Board {
  CardCode cells[kColumns + 1][kRows + 1] = {};

  constexpr CardCode& at(int col, int row) { return cells[col][row]; }
  constexpr CardCode at(int col, int row) const { return cells[col][row]; }

  friend bool operator==(const Board&, const Board&) = default;
};

// One cell in one byte: column in the high nibble, row in the low nibble.
using PackedCell = std::uint8_t;

constexpr PackedCell PackCell(int col, int row) {
  return static_cast<PackedCell>(col * 16 + row);
}
constexpr int PackedColumn(PackedCell cell) {
  return cell >> 4;
}
constexpr int PackedRow(PackedCell cell) {
  return cell & 15;
}

}  // namespace zeilade
