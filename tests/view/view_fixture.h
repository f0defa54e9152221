#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "model/board.h"
#include "model/deal.h"
#include "model/layout.h"
#include "model/random_generator.h"
#include "platform/fake/fake_timer.h"
#include "platform/picture/qt_picture_loader.h"
#include "view/board_view.h"
#include "view/geometry.h"
#include "view/plain_picture_element.h"

namespace zeilade::testing {

// A board view drawing into real offscreen pictures, with a timer that
// ticks only when the test says so.
class ViewFixture : public ::testing::Test {
 protected:
  ViewFixture() : view(board, boardPicture, flyingCard, timer, loader) {}

  // The ordered layout: row 1 clubs A..2 in columns 2..14, row 2 spades,
  // row 3 hearts, row 4 diamonds, rows 5..8 the same again.
  void PaintOrderedBoard() {
    WriteOrderedLayout(board);
    view.ResetView();
    view.PaintBoard();
  }
  void PaintDealtBoard(std::uint16_t gameNumber) {
    WriteOrderedLayout(board);
    RandomGenerator random;
    ShuffleField(board, random, gameNumber);
    view.ResetView();
    view.PaintBoard();
  }

  // One animated step the way a move, an undo or a redo makes it.
  void FlyCard(int fromCol, int fromRow, int toCol, int toRow) {
    view.LiftCard(fromCol, fromRow);
    view.PaintGap(fromCol, fromRow);
    view.LaunchCard(toCol, toRow);
  }

  const QImage& Picture() const { return boardPicture.surface.Image(); }
  Rgb Pixel(int x, int y) const { return boardPicture.Surface().PixelAt(x, y); }
  // The 32 x 54 card picture of a cell as the board picture shows it.
  QImage CellPicture(int col, int row) const {
    return Picture().copy(ColX(col), RowY(row), kCardPictureWidth, kCardPictureHeight);
  }

  Board board;
  PlainPictureElement boardPicture;
  PlainPictureElement flyingCard;
  FakeTimer timer;
  QtPictureLoader loader;
  BoardView view;
};

}  // namespace zeilade::testing
