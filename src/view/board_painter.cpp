#include "view/board_painter.h"

#include "view/colours.h"
#include "view/geometry.h"

namespace zeilade {

namespace {

constexpr int kFontPoints = 15;
constexpr int kFramePenWidth = 3;

}  // namespace

BoardPainter::BoardPainter(const Board& board, PictureSurface& feld,
                           const TemplatePictures& pictures)
    : board_(board), feld_(feld), pictures_(pictures) {}

void BoardPainter::PaintBoard() {
  // The fill also wipes every frame and card of the game before.
  feld_.SetBrushColour(kGreen);
  feld_.FillRect({0, 0, kFeldWidth, kFeldHeight});
  feld_.SetBrushColour(kWhite);
  feld_.SetFontSize(kFontPoints);
  feld_.SetFontColour(kBlue);
  // A fresh deal leaves the ace column empty; it is not looked at.
  for (int row = 1; row <= kRows; ++row) {
    feld_.Draw(ColX(kAceColumn), RowY(row), *pictures_.emptyPlace);
  }
  feld_.SetPenWidth(kFramePenWidth);
  for (int col = kFirstFieldColumn; col <= kColumns; ++col) {
    for (int row = 1; row <= kRows; ++row) PaintCard(col, row);
  }
}

void BoardPainter::PaintCard(int col, int row) {
  if (!IsOnBoard(col, row)) return;
  const CardCode code = board_.at(col, row);
  const int x = ColX(col);
  const int y = RowY(row);
  // Only a fresh deal is painted whole, where every field cell holds a card;
  // should one be empty all the same, it shows as empty.
  if (code == kEmpty) {
    feld_.Draw(x, y, *pictures_.emptyPlace);
    return;
  }
  for (std::size_t suit = 0; suit < kBlankSuits.size(); ++suit) {
    if (code & kBlankSuits[suit]) feld_.Draw(x, y, *pictures_.blanks[suit]);
  }
  const int rank = RankOf(code);
  if (rank < kTwo || rank > kAce) return;
  const char letter = RankLetterOf(code);
  feld_.TextOut(x + 14, y + 26, std::string_view(&letter, 1));
  // The white box of "10" covers the single '0' the ten is stored as.
  if (letter == '0') feld_.TextOut(x + 6, y + 28, "10");
  // The crown comes last, over the upper part of the letter's box.
  if (letter == 'K') feld_.Draw(x + 13, y + 20, *pictures_.crown);
}

void BoardPainter::PaintGap(int col, int row) {
  if (!IsOnBoard(col, row)) return;
  feld_.Draw(ColX(col), RowY(row), *pictures_.emptyPlace);
}

void BoardPainter::FrameCell(int col, int row) {
  if (!IsOnBoard(col, row)) return;
  mark_[col][row] = 1;
  // The outline runs in the green space between the card pictures, so
  // drawing it again in green removes it without touching a card.
  const int x = ColX(col) - 4;
  const int y = RowY(row) - 3;
  feld_.MoveTo(x, y);
  feld_.LineTo(x + CardWidth - 5, y);
  feld_.LineTo(x + CardWidth - 5, y + CardHeight - 2);
  feld_.LineTo(x, y + CardHeight - 2);
  feld_.LineTo(x, y);
}

void BoardPainter::EraseFrames() {
  feld_.SetPenColour(kGreen);
  for (int col = 1; col <= kColumns; ++col) {
    for (int row = 1; row <= kRows; ++row) {
      if (mark_[col][row] == 0) continue;
      FrameCell(col, row);
      mark_[col][row] = 0;
    }
  }
}

void BoardPainter::ClearMarks() {
  for (auto& column : mark_) {
    for (auto& mark : column) mark = 0;
  }
}

}  // namespace zeilade
