#pragma once

#include <cstdint>

#include "model/board.h"
#include "platform/picture/picture_surface.h"
#include "view/frames.h"
#include "view/template_pictures.h"

namespace zeilade {

// Draws the game into the board picture: the whole board after a deal, then
// piece by piece an empty place, a frame, frames drawn over in green. It
// reads the Board but never repaints from it between two deals, so the
// picture may lag behind the Board while a card flies.
class BoardPainter final : public FramePainter {
 public:
  BoardPainter(const Board& board, PictureSurface& boardPicture, const TemplatePictures& pictures);

  // The whole picture for a freshly dealt Board: green ground, eight empty
  // places in the ace column, the 104 cards; sets the drawing state (white
  // brush, 15-point blue font, 3-pixel pen) that all later drawing keeps.
  void PaintBoard();
  // The whole picture as the Board is now, the ace column included (after
  // a deal it is empty and not looked at).
  void RepaintFromBoard();
  // The card the Board holds at the cell, drawn at the cell.
  void PaintCard(int col, int row);
  // The empty place at the cell; frames around it stay.
  void PaintGap(int col, int row);

  void SetPenColour(Rgb colour) override { boardPicture_.SetPenColour(colour); }
  void FrameCell(int col, int row) override;
  void EraseFrames() override;

  void ClearMarks();
  bool Marked(int col, int row) const { return IsOnBoard(col, row) && mark_[col][row] != 0; }
  // Every marked frame again in the colour it was last drawn in; the pen
  // colour stays as it was.
  void RepaintFrames();

 private:
  void DrawFrame(int col, int row);

  const Board& board_;
  PictureSurface& boardPicture_;
  const TemplatePictures& pictures_;
  // 1 where a frame has been drawn since the marks were last cleared.
  std::uint8_t mark_[kColumns + 1][kRows + 1] = {};
  Rgb frameColour_[kColumns + 1][kRows + 1] = {};
};

}  // namespace zeilade
