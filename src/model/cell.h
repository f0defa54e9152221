#pragma once

#include "model/board.h"

namespace zeilade {

// One place of the board, column and row counted from 1 as the player sees them.
struct Cell {
  int col = 0;
  int row = 0;

  friend constexpr bool operator==(Cell, Cell) = default;
};

constexpr bool IsOnBoard(Cell cell) {
  return IsOnBoard(cell.col, cell.row);
}

constexpr Cell UnpackCell(PackedCell packed) {
  return {PackedColumn(packed), PackedRow(packed)};
}

constexpr PackedCell PackCell(Cell cell) {
  return PackCell(cell.col, cell.row);
}

// A card carried from one cell to another.
struct Move {
  Cell from;
  Cell to;

  // The same card carried back.
  constexpr Move Reversed() const { return {to, from}; }

  friend constexpr bool operator==(const Move&, const Move&) = default;
};

}  // namespace zeilade
