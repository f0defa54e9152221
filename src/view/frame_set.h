#pragma once

#include <vector>

#include "platform/colour.h"

namespace zeilade {

// A frame shown around a cell, in its colour. A marked frame goes with the
// next erasing; an unmarked one (its mark forgotten by a reset) stays until
// the next whole painting.
struct CellFrame {
  int col = 0, row = 0;
  Rgb colour;
  bool marked = true;
};

// The frames the board shows, in the order they were set: where two frames
// share pixels (the line between two rows), the later one shows. At most
// one frame per cell.
class FrameSet {
 public:
  // The cell's frame in the colour, marked, now the last; a frame the cell
  // had before is replaced.
  void Set(int col, int row, Rgb colour);
  // Takes every marked frame away and returns them.
  std::vector<CellFrame> TakeMarked();
  void ForgetMarks();
  void Clear() { frames_.clear(); }

  bool Marked(int col, int row) const;
  const std::vector<CellFrame>& InOrder() const { return frames_; }

 private:
  std::vector<CellFrame> frames_;
};

}  // namespace zeilade
