#pragma once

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

}  // namespace zeilade
