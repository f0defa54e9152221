#pragma once

namespace zeilade {

// Cell pitch of the board picture, in pixels.
inline constexpr int CardWidth = 44;
inline constexpr int CardHeight = 60;

// The card picture inside a cell: the empty place, a card, the flying card.
inline constexpr int kCardPictureWidth = 32;
inline constexpr int kCardPictureHeight = 54;

// The board picture: a strip of one pitch left of the ace column, 8 pixels
// right of column 14 and above row 1.
inline constexpr int kBoardPictureWidth = CardWidth * 15 + 8;   // 668
inline constexpr int kBoardPictureHeight = CardHeight * 8 + 8;  // 488

// Where the window shows the board picture, in client coordinates.
inline constexpr int kBoardPictureLeft = 0;
inline constexpr int kBoardPictureTop = -1;

// Top-left corner of the card picture of a column and a row (1-based).
constexpr int ColX(int col) {
  return col * CardWidth;
}
constexpr int RowY(int row) {
  return (row - 1) * CardHeight + 8;
}

}  // namespace zeilade
