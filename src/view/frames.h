#pragma once

#include "model/cell.h"
#include "platform/colour.h"

namespace zeilade {

// The frames around cells that show the player's choice, as whoever chooses
// sets them. The board takes them as state and paints them over the cards.
class FramePainter {
 public:
  virtual ~FramePainter() = default;
  // The colour of the next frames set.
  virtual void SetPenColour(Rgb colour) = 0;
  // Frames and marks the cell in the current pen colour, above all others.
  virtual void FrameCell(int col, int row) = 0;
  // Removes every marked frame, clears the marks, leaves the pen green.
  virtual void EraseFrames() = 0;
};

// The keyboard's cursor on the board, as whoever moves it sets it.
class CursorPainter {
 public:
  virtual ~CursorPainter() = default;
  // Shows the cursor at the cell, wherever it was before; a cell off the
  // board hides it.
  virtual void ShowCursor(Cell cell) = 0;
};

}  // namespace zeilade
