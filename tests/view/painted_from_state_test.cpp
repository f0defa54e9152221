#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <random>

#include "view/colours.h"
#include "view/geometry.h"
#include "view/view_fixture.h"

namespace zeilade::testing {
namespace {

using PaintedFromState = ViewFixture;

// Every input repaints only the part it touched. Whatever the inputs and
// their order, the picture is what painting the whole state anew gives
// (which a trip to another pixel ratio and back does): frames over frames
// where they share a line, frames taken away from under others, gaps,
// flights landing or cut short, the keyboard's cursor coming and going.
TEST_F(PaintedFromState, EveryPartlyRepaintedPictureEqualsTheWholePainting) {
  const std::array<Rgb, 3> colours = {kRed, kLime, kYellow};
  for (unsigned seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    auto below = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    PaintDealtBoard(static_cast<std::uint16_t>(seed * 1000 + 7));
    for (int step = 0; step < 120; ++step) {
      // Neighbouring cells often, so frames share their lines.
      const int col = 5 + below(3), row = 3 + below(3);
      const int roll = below(100);
      if (roll < 40) {
        view.SetPenColour(colours[static_cast<std::size_t>(below(3))]);
        view.FrameCell(col, row);
      } else if (roll < 52) {
        view.EraseFrames();
      } else if (roll < 57) {
        view.ResetView();  // marks forgotten: those frames stay until a whole painting
      } else if (roll < 67) {
        view.PaintGap(col, row);
      } else if (roll < 82) {
        FlyCard(col, row, 5 + below(3), 3 + below(3));
      } else if (roll < 88) {
        // The keyboard's cursor, on framed cells, gaps and flights' targets.
        view.ShowCursor(below(6) == 0 ? Cell{} : Cell{col, row});
      } else {
        for (int tick = below(12); tick > 0; --tick) timer.Tick();
      }
      const QImage partly = Picture();
      boardPicture.pixelRatio = 2;
      boardPicture.OnPixelRatioChange();
      boardPicture.pixelRatio = 1;
      boardPicture.OnPixelRatioChange();
      ASSERT_EQ(Picture(), partly) << "step " << step;
    }
  }
}

// The board drawn at a scale: device pixels are the screen's ratio times
// the scale, so a scale of 2 on a plain screen gives exactly the board of a
// screen of ratio 2, frames and a flying card included; back at scale 1
// every pixel is as before.
TEST_F(PaintedFromState, AScaleOfTwoPaintsTheDevicePixelsOfRatioTwo) {
  PlainPictureElement sharpBoard, sharpFlyingCard;
  sharpBoard.pixelRatio = 2;
  FakeTimer sharpTimer;
  BoardView sharp(board, sharpBoard, sharpFlyingCard, sharpTimer, loader);
  PaintDealtBoard(4711);
  sharp.ResetView();
  sharp.PaintBoard();
  for (BoardView* each : {&view, &sharp}) {
    each->SetPenColour(kYellow);
    each->FrameCell(6, 2);
    each->ShowCursor({6, 2});
    each->LiftCard(8, 5);
    each->PaintGap(8, 5);
    each->LaunchCard(1, 5);
  }
  const QImage plain = Picture();

  view.SetScale(2);
  EXPECT_EQ(boardPicture.Surface().Width(), kBoardPictureWidth);
  EXPECT_EQ(Picture(), sharpBoard.surface.Image());
  EXPECT_EQ(flyingCard.surface.Image(), sharpFlyingCard.surface.Image());
  // The cursor is sharp: its 480 picture pixels are exactly 4 device pixels
  // each, none smoothed into a mixed colour.
  const QImage& image = sharpBoard.surface.Image();
  int cursorPixels = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      cursorPixels += image.pixel(x, y) == qRgb(kCursorColour.r, kCursorColour.g, kCursorColour.b);
  EXPECT_EQ(cursorPixels, 4 * 480);
  view.SetScale(1);
  EXPECT_EQ(Picture(), plain);
}

}  // namespace
}  // namespace zeilade::testing
