/*
 * Draws on picture surfaces and reads single pixels back, then checks the XPM loader and the
 * repeating timer. Drawing tests start from a surface filled with one colour, so a pixel just
 * inside and one just outside an edge show where an operation stopped. The timer tests have to run
 * Qt's event loop while they wait, because ticks are delivered there.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QImage>
#include <QTest>

#include "platform/picture/qt_picture_loader.h"
#include "platform/picture/qt_picture_surface.h"
#include "platform/picture/qt_timer.h"

namespace zeilade {
namespace {

constexpr Rgb kGreen{0, 128, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlack{0, 0, 0};

// Rectangles are left, top, right, bottom with the last two exclusive, so {0, 0, width, height}
// covers the whole surface.
QtPictureSurface Filled(int width, int height, Rgb colour) {
  QtPictureSurface surface(width, height);
  surface.SetBrushColour(colour);
  surface.FillRect({0, 0, width, height});
  return surface;
}

// The box a text took: the brush-coloured rectangle around (x, y).
QRect TextBox(const QtPictureSurface& surface, int x, int y, Rgb ground) {
  // Walks right along row y and then down column x until the ground colour or the surface's edge.
  // Only that row and column are looked at, so the ground must differ from both the box and the
  // letters.
  int right = x, bottom = y;
  while (surface.PixelAt(right + 1, y) != ground && right + 1 < surface.Width()) ++right;
  while (surface.PixelAt(x, bottom + 1) != ground && bottom + 1 < surface.Height()) ++bottom;
  // Built from two corner points, a QRect includes both: rows 5 to 27 give a height of 23.
  return QRect(QPoint(x, y), QPoint(right, bottom));
}

TEST(QtPictureSurface, TextSitsInAnOpaqueBoxOfTheBrushColourAtItsTopLeftCorner) {
  QtPictureSurface surface = Filled(80, 60, kGreen);
  surface.SetBrushColour(kWhite);
  surface.SetFontColour(kBlue);
  surface.TextOut(10, 5, "10");
  EXPECT_EQ(surface.PixelAt(10, 5), kWhite);
  EXPECT_EQ(surface.PixelAt(9, 5), kGreen);
  EXPECT_EQ(surface.PixelAt(10, 4), kGreen);
  const QRect box = TextBox(surface, 10, 5, kGreen);
  // 15 points at 96 dots per inch: 20 pixels of letter, a little more of box.
  EXPECT_GE(box.height(), 20);
  EXPECT_LE(box.height(), 26);
  // Counts only pixels of exactly the font colour; blended ones at letter edges would not match.
  int blue = 0;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x)
      if (surface.PixelAt(x, y) == kBlue) ++blue;
  EXPECT_GT(blue, 20);

  QtPictureSurface larger = Filled(80, 60, kGreen);
  larger.SetBrushColour(kWhite);
  larger.SetFontSize(30);
  larger.TextOut(10, 5, "10");
  // 30 points are 40 pixels at 96 dots per inch, 20 more than before; asking for 10 leaves room
  // for differing fonts.
  EXPECT_GT(TextBox(larger, 10, 5, kGreen).height(), box.height() + 10);
}

TEST(QtPictureSurface, DrawsAnotherPictureOpaquelyAtItsOwnSize) {
  QtPictureSurface target = Filled(40, 40, kRed);
  QtPictureSurface picture = Filled(10, 6, kWhite);
  picture.SetBrushColour(kBlack);
  picture.FillRect({0, 0, 5, 6});
  target.Draw(3, 4, picture);
  // Ten by six pixels at (3, 4) cover columns 3 to 12 and rows 4 to 9, so (12, 9) is the last one
  // painted.
  EXPECT_EQ(target.PixelAt(3, 4), kBlack);
  EXPECT_EQ(target.PixelAt(12, 9), kWhite);
  EXPECT_EQ(target.PixelAt(13, 9), kRed);
  EXPECT_EQ(target.PixelAt(12, 10), kRed);
  EXPECT_EQ(target.PixelAt(2, 4), kRed);
}

TEST(QtPictureSurface, CopyIntoASmallerPictureKeepsItsTopLeftPart) {
  QtPictureSurface source = Filled(100, 100, kGreen);
  source.SetBrushColour(kBlue);
  source.FillRect({20, 30, 52, 84});  // 32 x 54 at (20, 30)
  QtPictureSurface small = Filled(32, 54, kRed);
  // Both rectangles are 44 x 60, larger than the target. Shrinking the source to fit, or shifting
  // it, would bring in green from around the blue patch.
  small.CopyRect({0, 0, 44, 60}, source, {20, 30, 64, 90});
  EXPECT_EQ(small.Width(), 32);
  EXPECT_EQ(small.Height(), 54);
  for (int y = 0; y < 54; ++y)
    for (int x = 0; x < 32; ++x) ASSERT_EQ(small.PixelAt(x, y), kBlue) << x << "," << y;
}

TEST(QtPictureSurface, WideLinesDrawnAgainInAnotherColourCoverThemExactly) {
  QtPictureSurface surface = Filled(60, 60, kGreen);
  const QImage clean = surface.Image();
  auto outline = [&](Rgb colour) {
    surface.SetPenColour(colour);
    surface.MoveTo(10, 10);
    surface.LineTo(49, 10);
    surface.LineTo(49, 48);
    surface.LineTo(10, 48);
    surface.LineTo(10, 10);
  };
  surface.SetPenWidth(3);
  outline(kRed);
  // A pen 3 wide is centred on its line: row 10 gives rows 9 to 11, and row 12 stays untouched.
  EXPECT_EQ(surface.PixelAt(10, 10), kRed);
  EXPECT_EQ(surface.PixelAt(9, 9), kRed);  // the corner is filled
  EXPECT_EQ(surface.PixelAt(30, 9), kRed);
  EXPECT_EQ(surface.PixelAt(30, 11), kRed);
  EXPECT_EQ(surface.PixelAt(30, 12), kGreen);
  outline(kGreen);
  // Comparing whole images catches any blended edge pixel that the second outline failed to cover.
  EXPECT_EQ(surface.Image(), clean);
}

TEST(QtPictureSurface, ResizeKeepsTheSharedPixelsAndAddsWhite) {
  QtPictureSurface surface = Filled(10, 10, kBlue);
  // Grows one way and shrinks the other: (9, 4) is the last shared pixel, (10, 0) the first new
  // one.
  surface.Resize(20, 5);
  EXPECT_EQ(surface.Width(), 20);
  EXPECT_EQ(surface.Height(), 5);
  EXPECT_EQ(surface.PixelAt(9, 4), kBlue);
  EXPECT_EQ(surface.PixelAt(10, 0), kWhite);
  EXPECT_EQ(surface.PixelAt(25, 0), kBlack);  // outside
}

TEST(QtPictureLoader, LoadsXpmText) {
  // The first string means 3 wide, 2 high, 2 colours, 1 character per pixel; the colours and then
  // the rows follow.
  static const char* const xpm[] = {"3 2 2 1", "g c #008000", "w c #FFFFFF", "gwg", "wgw"};
  const auto picture = LoadPictureFromXpm(xpm);
  EXPECT_EQ(picture->Width(), 3);
  EXPECT_EQ(picture->Height(), 2);
  EXPECT_EQ(picture->PixelAt(0, 0), kGreen);
  EXPECT_EQ(picture->PixelAt(1, 0), kWhite);
  EXPECT_EQ(picture->PixelAt(1, 1), kGreen);
}

TEST(QtTimer, TicksOnTheEventLoopOnlyWhileEnabled) {
  QtTimer timer;
  int ticks = 0;
  timer.OnTimer = [&] { ++ticks; };
  EXPECT_FALSE(timer.Enabled());
  timer.SetEnabled(true);
  timer.SetEnabled(true);  // stays enabled
  EXPECT_TRUE(timer.Enabled());
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }, 2000));
  timer.SetEnabled(false);
  const int stopped = ticks;
  // qWait keeps the event loop running, so a timer still active could tick here.
  QTest::qWait(50);
  EXPECT_EQ(ticks, stopped);
}

// A flight started while another runs enables the running timer again; its
// ticks must go on, not start their interval anew each time.
TEST(QtTimer, EnablingARunningTimerKeepsItsTicksGoing) {
  QtTimer timer;
  int ticks = 0;
  timer.OnTimer = [&] { ++ticks; };
  timer.SetEnabled(true);
  QElapsedTimer clock;
  clock.start();
  // Enables the timer again about every 3 ms. If that restarted a longer interval, no tick would
  // ever come due and the loop would end at 300 ms with too few.
  while (clock.elapsed() < 300 && ticks < 3) {
    QTest::qWait(3);
    timer.SetEnabled(true);
  }
  EXPECT_GE(ticks, 3);
  timer.SetEnabled(false);
}

}  // namespace
}  // namespace zeilade
