#include "view/board_painter.h"

#include <algorithm>

#include "view/colours.h"
#include "view/geometry.h"

namespace zeilade {

namespace {

constexpr int kFontPoints = 15;
constexpr int kFramePenWidth = 3;

bool Overlap(const PixelRect& a, const PixelRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Where the outline of a cell's frame runs: in the green space between the
// card pictures, never on one.
int FrameLeft(int col) {
  return ColX(col) - 4;
}
int FrameTop(int row) {
  return RowY(row) - 3;
}
constexpr int kFrameRight = CardWidth - 5;    // from FrameLeft
constexpr int kFrameBottom = CardHeight - 2;  // from FrameTop

}  // namespace

char IndexLetterOf(CardCode code, CardIndices indices) {
  const char letter = RankLetterOf(code);
  if (indices == CardIndices::English) {
    if (letter == 'B') return 'J';
    if (letter == 'D') return 'Q';
  }
  return letter;
}

void DrawCardPicture(PictureSurface& surface, int x, int y, CardCode code,
                     const TemplatePictures& pictures, CardIndices indices) {
  if (code == kEmpty) {
    surface.Draw(x, y, *pictures.emptyPlace);
    return;
  }
  surface.SetBrushColour(kWhite);
  surface.SetFontSize(kFontPoints);
  surface.SetFontColour(kBlue);
  for (std::size_t suit = 0; suit < kBlankSuits.size(); ++suit) {
    if (code & kBlankSuits[suit]) surface.Draw(x, y, *pictures.blanks[suit]);
  }
  const int rank = RankOf(code);
  if (rank < kTwo || rank > kAce) return;
  const char letter = IndexLetterOf(code, indices);
  surface.TextOut(x + 14, y + 26, std::string_view(&letter, 1));
  // The white box of "10" covers the single '0' the ten is stored as.
  if (letter == '0') surface.TextOut(x + 6, y + 28, "10");
  // The crown comes last, over the upper part of the letter's box.
  if (letter == 'K') surface.Draw(x + 13, y + 20, *pictures.crown);
}

BoardPainter::BoardPainter(const Board& position, PictureSurface& boardPicture,
                           const TemplatePictures& pictures)
    : position_(position), boardPicture_(boardPicture), pictures_(&pictures) {}

void BoardPainter::SetDrawingState() {
  boardPicture_.SetBrushColour(kWhite);
  boardPicture_.SetFontSize(kFontPoints);
  boardPicture_.SetFontColour(kBlue);
  boardPicture_.SetPenWidth(kFramePenWidth);
}

void BoardPainter::PaintBoard() {
  boardPicture_.SetBrushColour(kGreen);
  boardPicture_.FillRect({0, 0, kBoardPictureWidth, kBoardPictureHeight});
  SetDrawingState();
  for (int row = 1; row <= kRows; ++row) {
    boardPicture_.Draw(ColX(kAceColumn), RowY(row), *pictures_->emptyPlace);
  }
  for (int col = kFirstFieldColumn; col <= kColumns; ++col) {
    for (int row = 1; row <= kRows; ++row) PaintCard(col, row);
  }
}

void BoardPainter::PaintCard(int col, int row) {
  if (!IsOnBoard(col, row)) return;
  DrawCardPicture(boardPicture_, ColX(col), RowY(row), position_.at(col, row), *pictures_,
                  indices_);
}

void BoardPainter::PaintPart(const PixelRect& part, const FrameSet& frames, Rgb pen,
                             std::optional<Cell> cursor) {
  const bool whole = part.left <= 0 && part.top <= 0 && part.right >= kBoardPictureWidth &&
                     part.bottom >= kBoardPictureHeight;
  if (!whole) boardPicture_.SetClip(part);
  boardPicture_.SetBrushColour(kGreen);
  boardPicture_.FillRect(part);
  SetDrawingState();
  for (int col = 1; col <= kColumns; ++col) {
    for (int row = 1; row <= kRows; ++row) {
      if (Overlap(part, CardPart(col, row))) PaintCard(col, row);
    }
  }
  for (const CellFrame& frame : frames.InOrder()) {
    const auto strips = FrameParts(frame.col, frame.row);
    if (std::none_of(strips.begin(), strips.end(),
                     [&](const PixelRect& strip) { return Overlap(part, strip); })) {
      continue;
    }
    boardPicture_.SetPenColour(frame.colour);
    DrawFrame(frame.col, frame.row);
  }
  if (cursor && IsOnBoard(*cursor) && Overlap(part, CardPart(cursor->col, cursor->row))) {
    boardPicture_.SetPenColour(kCursorColour);
    DrawCursor(*cursor);
  }
  boardPicture_.SetPenColour(pen);
  if (!whole) boardPicture_.ClearClip();
}

PixelRect BoardPainter::CardPart(int col, int row) {
  return {ColX(col), RowY(row), ColX(col) + kCardPictureWidth, RowY(row) + kCardPictureHeight};
}

std::array<PixelRect, 4> BoardPainter::FrameParts(int col, int row) {
  // A line of width 3 covers its own pixel and one on either side; square
  // caps reach one pixel past its ends. One more pixel each way is spare.
  constexpr int kReach = 2;
  const int left = FrameLeft(col), top = FrameTop(row);
  const int right = left + kFrameRight, bottom = top + kFrameBottom;
  return {{{left - kReach, top - kReach, right + kReach + 1, top + kReach + 1},
           {left - kReach, bottom - kReach, right + kReach + 1, bottom + kReach + 1},
           {left - kReach, top - kReach, left + kReach + 1, bottom + kReach + 1},
           {right - kReach, top - kReach, right + kReach + 1, bottom + kReach + 1}}};
}

void BoardPainter::DrawCursor(Cell cell) {
  // The line of width 3 with its square caps covers exactly the outer three
  // pixels of the card picture: it stays inside CardPart, where the frames,
  // which run in the green space, never reach.
  const int x = ColX(cell.col) + 1;
  const int y = RowY(cell.row) + 1;
  boardPicture_.MoveTo(x, y);
  boardPicture_.LineTo(x + kCardPictureWidth - 3, y);
  boardPicture_.LineTo(x + kCardPictureWidth - 3, y + kCardPictureHeight - 3);
  boardPicture_.LineTo(x, y + kCardPictureHeight - 3);
  boardPicture_.LineTo(x, y);
}

void BoardPainter::DrawFrame(int col, int row) {
  const int x = FrameLeft(col);
  const int y = FrameTop(row);
  boardPicture_.MoveTo(x, y);
  boardPicture_.LineTo(x + kFrameRight, y);
  boardPicture_.LineTo(x + kFrameRight, y + kFrameBottom);
  boardPicture_.LineTo(x, y + kFrameBottom);
  boardPicture_.LineTo(x, y);
}

}  // namespace zeilade
