#pragma once

#include "platform/colour.h"

namespace zeilade {

// The frames drawn around cells of the board picture to show the player's
// choice. A frame is removed only by drawing it over in green.
class FramePainter {
 public:
  virtual ~FramePainter() = default;
  // The colour of the next frames drawn.
  virtual void SetPenColour(Rgb colour) = 0;
  // Marks the cell and draws its frame in the current pen colour.
  virtual void FrameCell(int col, int row) = 0;
  // Draws every marked frame over in green, clears the marks, leaves the pen green.
  virtual void EraseFrames() = 0;
};

}  // namespace zeilade
