#pragma once

#include <array>
#include <optional>

#include "model/board.h"
#include "model/cell.h"
#include "platform/picture/picture_surface.h"
#include "view/frame_set.h"
#include "view/template_pictures.h"

namespace zeilade {

// Paints a position and its frames into the board picture, wholly or a part
// of it, from that state alone: what a part shows never depends on what the
// picture showed before. The picture's pixel ratio says how many device
// pixels each board pixel gets (the screen's ratio times the board's scale);
// the template pictures must be the ones drawn for it.
class BoardPainter {
 public:
  BoardPainter(const Board& position, PictureSurface& boardPicture,
               const TemplatePictures& pictures);

  // The whole picture for a freshly dealt position: green ground, eight
  // empty places in the ace column (a fresh deal leaves it empty; it is not
  // looked at), the 104 cards.
  void PaintBoard();
  // The card the position holds at the cell, drawn at the cell.
  void PaintCard(int col, int row);

  // The part of the picture inside the rectangle as the position, the
  // frames and the keyboard cursor (if shown) give it, the ace column
  // included; the pen colour is left at pen.
  void PaintPart(const PixelRect& part, const FrameSet& frames, Rgb pen,
                 std::optional<Cell> cursor = std::nullopt);

  // The template pictures to draw from from now on; they must outlive the
  // painter's use of them.
  void UsePictures(const TemplatePictures& pictures) { pictures_ = &pictures; }
  void UseIndices(CardIndices indices) { indices_ = indices; }

  // The card picture of a cell: its 32 x 54 pixels.
  static PixelRect CardPart(int col, int row);
  // The four strips a frame around the cell is drawn in, with a pixel to
  // spare on either side of each line.
  static std::array<PixelRect, 4> FrameParts(int col, int row);

 private:
  void SetDrawingState();
  void DrawFrame(int col, int row);
  void DrawCursor(Cell cell);

  const Board& position_;
  PictureSurface& boardPicture_;
  const TemplatePictures* pictures_;
  CardIndices indices_ = CardIndices::German;
};

// Draws the picture of one card (or, for kEmpty, the empty place) with its
// top-left at (x, y); sets the white box, the blue 15-point letters first.
void DrawCardPicture(PictureSurface& surface, int x, int y, CardCode code,
                     const TemplatePictures& pictures, CardIndices indices = CardIndices::German);

// The letter drawn on a card: its rank's letter ('0' for the ten), with the
// jack's and queen's in the language of `indices`.
char IndexLetterOf(CardCode code, CardIndices indices);

}  // namespace zeilade
