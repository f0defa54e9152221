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

// The card the player drags with the pointer, as whoever decides on drags
// sets it. The board shows it above everything, its cell empty meanwhile.
class DragPainter {
 public:
  virtual ~DragPainter() = default;
  // The card at the cell follows the pointer: shown (dx, dy) picture pixels
  // from its place. The first call lifts it.
  virtual void DragCard(Cell cell, int dx, int dy) = 0;
  // The dragged card flies back to its cell, where it shows once it lands.
  virtual void ReturnDraggedCard() = 0;
};

}  // namespace zeilade
