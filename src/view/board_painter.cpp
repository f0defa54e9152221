#include "view/board_painter.h"

#include "view/colours.h"
#include "view/geometry.h"

namespace zeilade {

namespace {

constexpr int kFontPoints = 15;
constexpr int kFramePenWidth = 3;

}  // namespace

BoardPainter::BoardPainter(const Board& board, PictureSurface& boardPicture,
                           const TemplatePictures& pictures)
    : board_(board), boardPicture_(boardPicture), pictures_(pictures) {}

void BoardPainter::PaintBoard() {
  // The fill also wipes every frame and card of the game before.
  boardPicture_.SetBrushColour(kGreen);
  boardPicture_.FillRect({0, 0, kBoardPictureWidth, kBoardPictureHeight});
  boardPicture_.SetBrushColour(kWhite);
  boardPicture_.SetFontSize(kFontPoints);
  boardPicture_.SetFontColour(kBlue);
  // A fresh deal leaves the ace column empty; it is not looked at.
  for (int row = 1; row <= kRows; ++row) {
    boardPicture_.Draw(ColX(kAceColumn), RowY(row), *pictures_.emptyPlace);
  }
  boardPicture_.SetPenWidth(kFramePenWidth);
  for (int col = kFirstFieldColumn; col <= kColumns; ++col) {
    for (int row = 1; row <= kRows; ++row) PaintCard(col, row);
  }
}

void BoardPainter::RepaintFromBoard() {
  PaintBoard();
  for (int row = 1; row <= kRows; ++row) PaintCard(kAceColumn, row);
}

void BoardPainter::PaintCard(int col, int row) {
  if (!IsOnBoard(col, row)) return;
  const CardCode code = board_.at(col, row);
  const int x = ColX(col);
  const int y = RowY(row);
  // Only a fresh deal is painted whole, where every field cell holds a card;
  // should one be empty all the same, it shows as empty.
  if (code == kEmpty) {
    boardPicture_.Draw(x, y, *pictures_.emptyPlace);
    return;
  }
  for (std::size_t suit = 0; suit < kBlankSuits.size(); ++suit) {
    if (code & kBlankSuits[suit]) boardPicture_.Draw(x, y, *pictures_.blanks[suit]);
  }
  const int rank = RankOf(code);
  if (rank < kTwo || rank > kAce) return;
  const char letter = RankLetterOf(code);
  boardPicture_.TextOut(x + 14, y + 26, std::string_view(&letter, 1));
  // The white box of "10" covers the single '0' the ten is stored as.
  if (letter == '0') boardPicture_.TextOut(x + 6, y + 28, "10");
  // The crown comes last, over the upper part of the letter's box.
  if (letter == 'K') boardPicture_.Draw(x + 13, y + 20, *pictures_.crown);
}

void BoardPainter::PaintGap(int col, int row) {
  if (!IsOnBoard(col, row)) return;
  boardPicture_.Draw(ColX(col), RowY(row), *pictures_.emptyPlace);
}

void BoardPainter::FrameCell(int col, int row) {
  if (!IsOnBoard(col, row)) return;
  mark_[col][row] = 1;
  frameColour_[col][row] = boardPicture_.PenColour();
  DrawFrame(col, row);
}

void BoardPainter::DrawFrame(int col, int row) {
  // The outline runs in the green space between the card pictures, so
  // drawing it again in green removes it without touching a card.
  const int x = ColX(col) - 4;
  const int y = RowY(row) - 3;
  boardPicture_.MoveTo(x, y);
  boardPicture_.LineTo(x + CardWidth - 5, y);
  boardPicture_.LineTo(x + CardWidth - 5, y + CardHeight - 2);
  boardPicture_.LineTo(x, y + CardHeight - 2);
  boardPicture_.LineTo(x, y);
}

void BoardPainter::EraseFrames() {
  boardPicture_.SetPenColour(kGreen);
  for (int col = 1; col <= kColumns; ++col) {
    for (int row = 1; row <= kRows; ++row) {
      if (mark_[col][row] == 0) continue;
      FrameCell(col, row);
      mark_[col][row] = 0;
    }
  }
}

void BoardPainter::RepaintFrames() {
  const Rgb pen = boardPicture_.PenColour();
  for (int col = 1; col <= kColumns; ++col) {
    for (int row = 1; row <= kRows; ++row) {
      if (mark_[col][row] == 0) continue;
      boardPicture_.SetPenColour(frameColour_[col][row]);
      DrawFrame(col, row);
    }
  }
  boardPicture_.SetPenColour(pen);
}

void BoardPainter::ClearMarks() {
  for (auto& column : mark_) {
    for (auto& mark : column) mark = 0;
  }
}

}  // namespace zeilade
