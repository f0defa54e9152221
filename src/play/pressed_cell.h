#pragma once

#include <optional>

#include "model/board.h"
#include "view/geometry.h"

namespace zeilade::selection {

// The board picture's one cell pitch, as the painting lays the cells out.
using zeilade::CardHeight;
using zeilade::CardWidth;

struct PressedCellAt {
  int col = 0;
  int row = 0;
  friend constexpr bool operator==(PressedCellAt, PressedCellAt) = default;
};

// The Board cell under a pixel of the board picture, or nothing for the green
// margins (column 0 and 15, row 9) and for positions off the picture. Rows
// follow the pitch from the picture's top edge, not the card pictures, which
// start 8 pixels lower: the lowest two pixel rows of a card belong to the cell
// below. Negative positions are refused before dividing, since division
// truncates towards zero and would fold them onto row 1 or column 0.
constexpr std::optional<PressedCellAt> PressedCell(int x, int y) {
  if (x < 0 || y < 0) return std::nullopt;
  const PressedCellAt cell{x / CardWidth, y / CardHeight + 1};
  if (!IsOnBoard(cell.col, cell.row)) return std::nullopt;
  return cell;
}

}  // namespace zeilade::selection
