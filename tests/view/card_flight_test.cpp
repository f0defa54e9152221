/*
 * Follows a card from lifting to landing: its steps and tick count, what the board picture shows
 * meanwhile, and what becomes of a flight when another flight or a whole painting interrupts it.
 * Each test starts from the same dealt board and advances the flight by ticking the fixture's
 * timer, singly or with RunOut, which also returns the number of ticks. Expected pictures are put
 * together from pieces of a copy taken before the flight.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "view/colours.h"
#include "view/geometry.h"
#include "view/view_fixture.h"

namespace zeilade::testing {
namespace {

class CardFlight : public ViewFixture {
 protected:
  void SetUp() override { PaintDealtBoard(815); }

  // The board picture as it must look once a card has flown from one cell
  // to another: an empty place where it was, its picture where it went.
  QImage AfterFlight(const QImage& before, int fromCol, int fromRow, int toCol, int toRow) const {
    // QImage shares its pixels until one copy is written to, so pasting into expected leaves
    // before as it was.
    QImage expected = before;
    const QImage card =
        before.copy(ColX(fromCol), RowY(fromRow), kCardPictureWidth, kCardPictureHeight);
    // Cell (1,1) supplies the empty place, so before must show no card there.
    const QImage empty = before.copy(ColX(1), RowY(1), kCardPictureWidth, kCardPictureHeight);
    // The empty place goes first, so that a flight ending in its own cell would still leave the
    // card visible.
    Paste(expected, empty, fromCol, fromRow);
    Paste(expected, card, toCol, toRow);
    return expected;
  }
  static void Paste(QImage& target, const QImage& part, int col, int row) {
    for (int y = 0; y < part.height(); ++y)
      for (int x = 0; x < part.width(); ++x)
        target.setPixel(ColX(col) + x, RowY(row) + y, part.pixel(x, y));
  }
};

TEST_F(CardFlight, LandsWithinTenTicksAsTheStepTableSays) {
  struct Case {
    int fromCol, fromRow, toCol, toRow;
    int stepX, stepY, ticks;
  };
  // A step is a tenth of the distance with the fraction dropped: from column 14 to 1 it is 572
  // pixels, hence -57, and from one column to the next 44, hence 4. A flight to its own cell still
  // needs one tick to land.
  const Case cases[] = {
      {14, 1, 1, 1, -57, 0, 10}, {14, 8, 1, 1, -57, -42, 10}, {2, 1, 3, 1, 4, 0, 8},
      {2, 5, 1, 5, -4, 0, 8},    {5, 3, 5, 4, 0, 6, 7},       {7, 7, 7, 7, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "(" << c.fromCol << "," << c.fromRow << ") to (" << c.toCol
                                      << "," << c.toRow << ")");
    FlyCard(c.fromCol, c.fromRow, c.toCol, c.toRow);
    EXPECT_TRUE(view.FlightRunning());
    EXPECT_TRUE(flyingCard.Visible());
    EXPECT_EQ(view.Flight().stepX(), c.stepX);
    EXPECT_EQ(view.Flight().stepY(), c.stepY);
    EXPECT_EQ(timer.RunOut(), c.ticks);
    EXPECT_FALSE(view.FlightRunning());
    EXPECT_FALSE(flyingCard.Visible());
  }
}

TEST_F(CardFlight, StopsShortButDrawsTheCardExactlyAtItsCell) {
  const QImage before = Picture();
  FlyCard(14, 1, 1, 1);
  timer.RunOut();
  // Ten steps of 57 cover 570 of the 572 pixels. The landing must therefore draw at the cell's own
  // place and not where the flying card stopped.
  EXPECT_EQ(flyingCard.Left(), ColX(1) + 2);  // hidden two pixels short
  EXPECT_EQ(Picture(), AfterFlight(before, 14, 1, 1, 1));
}

TEST_F(CardFlight, ShowsTheSourceEmptyAtOnceAndTheTargetOnlyAtTheLanding) {
  view.PaintGap(1, 4);
  const QImage before = Picture();
  FlyCard(9, 4, 1, 4);
  EXPECT_EQ(CellPicture(9, 4), CellPicture(1, 1));
  EXPECT_EQ(CellPicture(1, 4), before.copy(ColX(1), RowY(4), 32, 54));
  timer.Tick();
  timer.Tick();
  EXPECT_EQ(CellPicture(1, 4), before.copy(ColX(1), RowY(4), 32, 54));
  timer.RunOut();
  EXPECT_EQ(CellPicture(1, 4), before.copy(ColX(9), RowY(4), 32, 54));
}

TEST_F(CardFlight, FlyingCardSitsOnePixelLowerThanItsCellInTheBoardPicture) {
  EXPECT_EQ(boardPicture.Left(), 0);
  // The board picture starts one pixel above the flying card's zero line, so equal coordinates put
  // the card one pixel lower on screen.
  EXPECT_EQ(boardPicture.Top(), -1);
  view.LiftCard(5, 3);
  EXPECT_EQ(flyingCard.Left(), ColX(5));
  EXPECT_EQ(flyingCard.Top(), RowY(3));
  EXPECT_FALSE(flyingCard.Visible());  // shown only by the launch
  view.LaunchCard(6, 3);
  timer.Tick();
  EXPECT_EQ(flyingCard.Left(), ColX(5) + 4);
  EXPECT_EQ(flyingCard.Top(), RowY(3));
}

TEST_F(CardFlight, LiftsTheCardPictureWithoutItsFrame) {
  const QImage card = CellPicture(4, 6);
  view.SetPenColour(kRed);
  view.FrameCell(4, 6);
  view.LiftCard(4, 6);
  EXPECT_EQ(flyingCard.surface.Image().size(), QSize(32, 54));
  EXPECT_EQ(flyingCard.surface.Image(), card);
}

TEST_F(CardFlight, ANewFlightLandsTheRunningCardFirstThenRunsFromItsOwnStart) {
  view.PaintGap(1, 1);
  view.PaintGap(1, 5);
  const QImage before = Picture();
  FlyCard(14, 1, 1, 1);
  timer.Tick();
  timer.Tick();
  timer.Tick();
  FlyCard(2, 5, 1, 5);
  // The first card is drawn at its cell at once, as its last tick would draw it.
  EXPECT_EQ(CellPicture(1, 1), before.copy(ColX(14), RowY(1), 32, 54));
  EXPECT_TRUE(view.FlightRunning());
  // The first card had reached 616 - 3 * 57 = 445 by now; the new flight must take over neither
  // that place nor its step.
  EXPECT_EQ(view.Flight().startX(), ColX(2));
  EXPECT_EQ(view.Flight().stepX(), -4);
  EXPECT_EQ(timer.RunOut(), 8);  // its own flight, from its own start
  QImage expected = AfterFlight(before, 14, 1, 1, 1);
  // Both pieces come from before, where (1,5) was still empty and (2,5) still had its card.
  Paste(expected, before.copy(ColX(1), RowY(5), 32, 54), 2, 5);
  Paste(expected, before.copy(ColX(2), RowY(5), 32, 54), 1, 5);
  EXPECT_EQ(Picture(), expected);
}

TEST_F(CardFlight, ACardLiftedBeforeItLandedIsTheCardThatFlies) {
  // An undo during the move's flight sends the card itself back.
  view.PaintGap(1, 2);
  const QImage before = Picture();
  FlyCard(14, 2, 1, 2);
  timer.Tick();
  // At this moment (1,2) still looks empty in the board picture, so lifting merely what is drawn
  // there would send back an empty place and lose the card.
  FlyCard(1, 2, 14, 2);
  timer.RunOut();
  EXPECT_EQ(Picture(), before);
}

TEST_F(CardFlight, WholePaintingEndsARunningFlightWithoutLandingIt) {
  const QImage fresh = Picture();
  FlyCard(3, 3, 3, 4);
  view.PaintBoard();
  EXPECT_FALSE(flyingCard.Visible());
  EXPECT_FALSE(view.FlightRunning());
  // No ticks are left to run: the painting has stopped the timer as well as hidden the card, so no
  // late landing can draw over the new board.
  EXPECT_EQ(timer.RunOut(), 0);
  EXPECT_EQ(Picture(), fresh) << "the card of the board before does not land on the new one";
}

}  // namespace
}  // namespace zeilade::testing
