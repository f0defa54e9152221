// The card the pointer drags, as the board view shows it: lifted off its
// cell, following the pointer, flying back or on from where it was let go.
#include <gtest/gtest.h>

#include <QImage>

#include "view/geometry.h"
#include "view/view_fixture.h"

namespace zeilade::testing {
namespace {

using DraggedCard = ViewFixture;

// A second board beside the test's, to compare with.
struct Reference : ViewFixture {
  void TestBody() override {}
  using ViewFixture::FlyCard;
  using ViewFixture::PaintDealtBoard;
  using ViewFixture::Picture;
  using ViewFixture::timer;
  using ViewFixture::view;
};

// The dragged card's own picture: what the flying card element shows.
QImage CardShown(const PlainPictureElement& element) {
  return element.surface.Image();
}

TEST_F(DraggedCard, FollowsThePointerAndFliesBackToWhatWasThere) {
  PaintDealtBoard(154);
  const QImage before = Picture();
  const QImage card = CellPicture(6, 4);

  view.DragCard({6, 4}, 0, 0);
  view.DragCard({6, 4}, -37, 91);
  EXPECT_TRUE(flyingCard.visible);
  EXPECT_EQ(flyingCard.left, ColX(6) - 37);
  EXPECT_EQ(flyingCard.top, RowY(4) + 91);
  EXPECT_EQ(CardShown(flyingCard), card) << "the same picture the cell showed";
  EXPECT_FALSE(view.FlightRunning());
  // The cell shows empty meanwhile, as a gap painted there would.
  {
    Reference reference;
    reference.PaintDealtBoard(154);
    reference.view.PaintGap(6, 4);
    EXPECT_EQ(Picture(), reference.Picture());
  }

  view.ReturnDraggedCard();
  EXPECT_TRUE(view.FlightRunning());
  EXPECT_LE(timer.RunOut(20), 10);
  EXPECT_FALSE(flyingCard.visible);
  EXPECT_EQ(Picture(), before);
}

// A drop: the move's flight starts where the card was let go and lands as
// any flight of that move does. A flight of another card puts the dragged
// one back first, without a flight of its own.
TEST_F(DraggedCard, FliesOnFromWhereItWasLetGo) {
  Reference reference;
  reference.PaintDealtBoard(77);
  reference.FlyCard(9, 2, 1, 5);
  reference.timer.RunOut(20);

  PaintDealtBoard(77);
  view.DragCard({9, 2}, -300, 170);
  FlyCard(9, 2, 1, 5);
  EXPECT_EQ(view.Flight().startX(), ColX(9) - 300);
  EXPECT_LE(timer.RunOut(20), 10);
  EXPECT_EQ(Picture(), reference.Picture());

  reference.FlyCard(3, 7, 9, 2);
  reference.timer.RunOut(20);
  view.DragCard({12, 8}, 50, -50);
  FlyCard(3, 7, 9, 2);
  timer.RunOut(20);
  EXPECT_EQ(view.Dragged(), std::nullopt);
  EXPECT_EQ(Picture(), reference.Picture());
}

// On a finer screen the dragged card is drawn anew at its ratio, as sharp
// as the board under it.
TEST_F(DraggedCard, IsDrawnAtTheScreensRatio) {
  PaintDealtBoard(154);
  boardPicture.pixelRatio = 2;
  boardPicture.OnPixelRatioChange();
  const QImage sharp =
      Picture().copy(2 * ColX(6), 2 * RowY(4), 2 * kCardPictureWidth, 2 * kCardPictureHeight);
  boardPicture.pixelRatio = 1;
  boardPicture.OnPixelRatioChange();

  view.DragCard({6, 4}, 10, 10);
  boardPicture.pixelRatio = 2;
  boardPicture.OnPixelRatioChange();
  EXPECT_EQ(flyingCard.surface.PixelRatio(), 2);
  EXPECT_EQ(CardShown(flyingCard), sharp) << "the card as its cell shows it at this ratio";
}

}  // namespace
}  // namespace zeilade::testing
