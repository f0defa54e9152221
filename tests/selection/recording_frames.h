#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/board.h"
#include "view/colours.h"
#include "view/frames.h"

namespace zeilade::testing {

// Keeps the frames that are on screen, in the order they were drawn, the way
// the real painter keeps its marks: erasing clears them and leaves the pen green.
class RecordingFrames final : public FramePainter {
 public:
  struct Frame {
    Rgb colour;
    int col;
    int row;
  };

  std::vector<Frame> marks;
  int erasures = 0;
  Rgb pen = kGreen;

  void SetPenColour(Rgb colour) override { pen = colour; }
  void FrameCell(int col, int row) override {
    if (!IsOnBoard(col, row)) ADD_FAILURE() << "frame off the board at " << col << "," << row;
    marks.push_back({pen, col, row});
  }
  void EraseFrames() override {
    marks.clear();
    ++erasures;
    pen = kGreen;
  }

  // The frames on screen as "R(2,1) Y(4,3) L(1,2)"; G for a frame drawn in
  // the ground colour, ? for any other colour.
  std::string Text() const {
    std::string text;
    for (const Frame& frame : marks) {
      if (!text.empty()) text += ' ';
      text += Letter(frame.colour);
      text += "(" + std::to_string(frame.col) + "," + std::to_string(frame.row) + ")";
    }
    return text;
  }

 private:
  static char Letter(Rgb colour) {
    if (colour == kRed) return 'R';
    if (colour == kLime) return 'L';
    if (colour == kYellow) return 'Y';
    if (colour == kGreen) return 'G';
    return '?';
  }
};

}  // namespace zeilade::testing
