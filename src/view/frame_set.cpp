/*
 * Keeps the frames in one vector in the order they were set; lookups scan it, and removals leave
 * the remaining frames in sequence.
 */
#include "view/frame_set.h"

#include <algorithm>

namespace zeilade {

void FrameSet::Set(int col, int row, Rgb colour) {
  // Erasing before appending moves a cell that is set again to the end: A, B, then A gives B, A.
  std::erase_if(frames_, [&](const CellFrame& f) { return f.col == col && f.row == row; });
  frames_.push_back({col, row, colour, true});
}

std::vector<CellFrame> FrameSet::TakeMarked() {
  std::vector<CellFrame> taken;
  std::copy_if(frames_.begin(), frames_.end(), std::back_inserter(taken),
               [](const CellFrame& f) { return f.marked; });
  std::erase_if(frames_, [](const CellFrame& f) { return f.marked; });
  return taken;
}

void FrameSet::ForgetMarks() {
  // The frames stay in the vector, but TakeMarked passes over them until Set marks their cell
  // again.
  for (CellFrame& frame : frames_) frame.marked = false;
}

bool FrameSet::Marked(int col, int row) const {
  return std::any_of(frames_.begin(), frames_.end(),
                     [&](const CellFrame& f) { return f.marked && f.col == col && f.row == row; });
}

}  // namespace zeilade
