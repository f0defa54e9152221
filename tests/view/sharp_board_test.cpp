// The board on a screen with more device pixels than picture pixels. Run
// with QT_SCALE_FACTOR set (2 and 1.5); at a ratio of 1 it checks the plain
// board against itself.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "assets/blank_clubs_2x.xpm"
#include "assets/empty_place_2x.xpm"
#include "model/layout.h"
#include "platform/fake/fake_timer.h"
#include "platform/picture/qt_picture_element.h"
#include "platform/picture/qt_picture_loader.h"
#include "play/pressed_cell.h"
#include "view/board_view.h"
#include "view/colours.h"
#include "view/geometry.h"
#include "view/plain_picture_element.h"

namespace zeilade::testing {
namespace {

QImage Plain(QImage image) {
  image = image.convertToFormat(QImage::Format_RGB32);
  image.setDevicePixelRatio(1);
  return image;
}

// Inside the card picture of some cell: frames stay outside all of them.
bool InCardPicture(int x, int y) {
  const int col = x / CardWidth, row = (y - RowY(1)) / CardHeight + 1;
  return y >= RowY(1) && IsOnBoard(col, row) && x - ColX(col) < kCardPictureWidth &&
         y - RowY(row) < kCardPictureHeight;
}

bool IsBluish(QRgb pixel) {
  return qBlue(pixel) - qRed(pixel) > 100 && qRed(pixel) == qGreen(pixel);
}

// The ordered board in a window on the screen, as the game shows it, and the
// same board painted at one pixel per picture pixel for comparison.
class SharpBoard : public ::testing::Test {
 protected:
  SharpBoard() {
    WriteOrderedLayout(board);
    window.resize(kBoardPictureWidth + 20, kBoardPictureHeight + 20);
    boardPicture = CreatePictureElement(&window);
    flyingCard = CreatePictureElement(&window);
    view = std::make_unique<BoardView>(board, *boardPicture, *flyingCard, timer, loader);
    view->ResetView();
    view->PaintBoard();
    plainView.ResetView();
    plainView.PaintBoard();
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  const QImage& Device() const {
    return static_cast<const QtPictureSurface&>(boardPicture->Surface()).Image();
  }
  const QImage& PlainPicture() const { return plainBoard.surface.Image(); }
  int Ratio() const { return boardPicture->PixelRatio(); }
  double ScreenRatio() const { return window.devicePixelRatioF(); }

  Board board;
  QWidget window;
  std::unique_ptr<PictureElement> boardPicture;
  std::unique_ptr<PictureElement> flyingCard;
  FakeTimer timer;
  QtPictureLoader loader;
  std::unique_ptr<BoardView> view;

  PlainPictureElement plainBoard, plainFlyingCard;
  FakeTimer plainTimer;
  BoardView plainView{board, plainBoard, plainFlyingCard, plainTimer, loader};
};

TEST_F(SharpBoard, HoldsTheDevicePixelsOfTheNextWholeRatio) {
  const int ratio = PixelRatioFor(ScreenRatio());
  EXPECT_EQ(Ratio(), ratio);
  EXPECT_EQ(boardPicture->Surface().Width(), kBoardPictureWidth);
  EXPECT_EQ(boardPicture->Surface().Height(), kBoardPictureHeight);
  EXPECT_EQ(Device().size(), QSize(kBoardPictureWidth * ratio, kBoardPictureHeight * ratio));
  EXPECT_EQ(Device().devicePixelRatio(), ratio);
  EXPECT_EQ(flyingCard->Surface().PixelRatio(), ratio);
  // The window keeps its size in picture pixels.
  EXPECT_EQ(static_cast<QWidget*>(static_cast<QtPictureElement*>(boardPicture.get()))->size(),
            QSize(kBoardPictureWidth, kBoardPictureHeight));
}

TEST_F(SharpBoard, ShowsTheSharpPlaceAndCardPicturesPixelForPixel) {
  if (Ratio() != 2) GTEST_SKIP() << "pictures for two device pixels per picture pixel";
  const QImage place = Plain(QImage(empty_place_2x_xpm));
  EXPECT_EQ(Plain(Device().copy(2 * ColX(1), 2 * RowY(3), 64, 108)), place);
  // The clubs blank above the rank letter's box (which starts 26 rows down).
  const QImage clubs = Plain(QImage(blank_clubs_2x_xpm)).copy(0, 0, 64, 52);
  EXPECT_EQ(Plain(Device().copy(2 * ColX(5), 2 * RowY(1), 64, 52)), clubs);
}

// On a scan line through every card (between the suit and the rank letter),
// each rim is exactly ratio device pixels of black with the white face and
// the green ground beside it.
TEST_F(SharpBoard, DrawsEveryCardRimRatioPixelsThick) {
  const int r = Ratio();
  const QImage image = Device();
  for (int row = 1; row <= kRows; ++row) {
    const int y = (RowY(row) + 22) * r + r / 2;
    for (int col = kFirstFieldColumn; col <= kColumns; ++col) {
      SCOPED_TRACE(::testing::Message() << "cell " << col << "," << row);
      const int left = ColX(col) * r;
      const int right = (ColX(col) + kCardPictureWidth) * r - 1;
      for (int d = 0; d < r; ++d) {
        EXPECT_EQ(image.pixel(left + d, y) & 0xFFFFFF, 0u);
        EXPECT_EQ(image.pixel(right - d, y) & 0xFFFFFF, 0u);
      }
      EXPECT_EQ(image.pixel(left + r, y) & 0xFFFFFF, 0xFFFFFFu);
      EXPECT_EQ(image.pixel(right - r, y) & 0xFFFFFF, 0xFFFFFFu);
      EXPECT_EQ(image.pixel(left - 1, y) & 0xFFFFFF, 0x008000u);
      EXPECT_EQ(image.pixel(right + 1, y) & 0xFFFFFF, 0x008000u);
    }
  }
}

// Frames are lines: each device pixel between the card pictures is red
// exactly where the picture pixel it belongs to is red in the plain painting,
// so lines are ratio times as thick and lie exactly where they lie at 1.
TEST_F(SharpBoard, DrawsFramesAsThePlainFramesScaledExactly) {
  const int r = Ratio();
  for (auto [col, row] : {std::pair{1, 1}, {7, 4}, {14, 8}}) {
    for (BoardView* each : {view.get(), &plainView}) {
      each->SetPenColour(kRed);
      each->FrameCell(col, row);
    }
  }
  const QImage image = Device();
  const QImage plain = PlainPicture();
  int red = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (InCardPicture(x / r, y / r)) continue;
      const bool isRed = (image.pixel(x, y) & 0xFFFFFF) == 0xFF0000u;
      const bool plainRed = (plain.pixel(x / r, y / r) & 0xFFFFFF) == 0xFF0000u;
      ASSERT_EQ(isRed, plainRed) << "device pixel " << x << "," << y;
      red += isRed;
    }
  }
  EXPECT_GT(red, 3 * 4 * 36 * 3 * r * r / 2);
}

// The rank letter of a queen: drawn in the same place as the plain one, but
// from the font at the finer resolution, not as the plain letter enlarged.
TEST_F(SharpBoard, DrawsLettersAtFullResolution) {
  const int r = Ratio();
  if (r == 1) GTEST_SKIP() << "nothing finer to draw";
  const QRect box(ColX(EdgeColumn(12)) + 14, RowY(2) + 26, 14, 22);
  const QImage sharp = Device().copy(box.x() * r, box.y() * r, box.width() * r, box.height() * r);
  const QImage plain = PlainPicture().copy(box);
  int differing = 0, unevenBlocks = 0;
  QRect sharpInk, plainInk;
  for (int y = 0; y < sharp.height(); ++y) {
    for (int x = 0; x < sharp.width(); ++x) {
      const QRgb pixel = sharp.pixel(x, y);
      if (pixel != plain.pixel(x / r, y / r)) ++differing;
      if (IsBluish(pixel)) sharpInk |= QRect(x, y, 1, 1);
      if (IsBluish(plain.pixel(x / r, y / r))) plainInk |= QRect(x, y, 1, 1);
      // A pixel-enlarged letter is the same in every device pixel of a
      // picture pixel.
      if (x % r == 0 && y % r == 0 && pixel != sharp.pixel(x + 1, y + 1)) ++unevenBlocks;
    }
  }
  EXPECT_GT(differing, 60);
  EXPECT_GT(unevenBlocks, 20);
  ASSERT_FALSE(sharpInk.isNull());
  for (int edge : {sharpInk.left() - plainInk.left(), sharpInk.right() - plainInk.right(),
                   sharpInk.top() - plainInk.top(), sharpInk.bottom() - plainInk.bottom()}) {
    EXPECT_LE(std::abs(edge), r + 1);
  }
}

// What the screen shows: at a whole ratio the board picture's own device
// pixels; at a fractional one the next whole ratio scaled down, with each
// card's left and right rim alike and every card's rims alike.
TEST_F(SharpBoard, ShowsTheRimsEvenOnBothSidesOfEveryCard) {
  const double s = ScreenRatio();
  const QImage shown = Plain(window.grab().toImage());
  if (s == std::floor(s)) {
    const QImage device = Plain(Device());
    const int top = static_cast<int>(s);  // the board picture sits one picture pixel up
    EXPECT_EQ(shown.copy(0, 0, device.width(), device.height() - top),
              device.copy(0, top, device.width(), device.height() - top));
  }
  // The darkness of the three device pixels at each rim, counted inwards.
  auto profile = [&](int x, int y, int step) {
    std::vector<int> darkness;
    for (int i = 0; i < 3; ++i) darkness.push_back(255 - qGray(shown.pixel(x + i * step, y)));
    return darkness;
  };
  std::vector<int> first;
  for (int row = 1; row <= kRows; ++row) {
    const int y = static_cast<int>((RowY(row) - 1 + 22) * s);
    for (int col = kFirstFieldColumn; col <= kColumns; ++col) {
      SCOPED_TRACE(::testing::Message() << "cell " << col << "," << row);
      const int left = static_cast<int>(std::lround(ColX(col) * s));
      const int right = static_cast<int>(std::lround((ColX(col) + kCardPictureWidth) * s)) - 1;
      const std::vector<int> leftRim = profile(left, y, 1);
      const std::vector<int> rightRim = profile(right, y, -1);
      for (int i = 0; i < 3; ++i) EXPECT_NEAR(leftRim[i], rightRim[i], 8) << i;
      if (first.empty()) first = leftRim;
      for (int i = 0; i < 3; ++i) EXPECT_NEAR(leftRim[i], first[i], 8) << i;
    }
  }
  EXPECT_GT(first[0], 240);  // the outer pixel is black
}

// Moved to a screen of another ratio, the window shows the board drawn anew
// at that ratio, as a view there from the start draws it, frames included;
// moved back, every pixel is as it was.
TEST_F(SharpBoard, FollowsTheWindowToAScreenOfAnotherRatio) {
  QScreen* other = nullptr;
  for (QScreen* screen : QGuiApplication::screens())
    if (PixelRatioFor(screen->devicePixelRatio()) != Ratio()) other = screen;
  if (!other) GTEST_SKIP() << "all screens have the same ratio";
  QScreen* home = window.screen();
  const int otherRatio = PixelRatioFor(other->devicePixelRatio());
  PlainPictureElement there, thereFlyingCard;
  there.pixelRatio = otherRatio;
  FakeTimer thereTimer;
  BoardView thereView(board, there, thereFlyingCard, thereTimer, loader);
  thereView.ResetView();
  thereView.PaintBoard();
  for (BoardView* each : {view.get(), &thereView}) {
    each->SetPenColour(kYellow);
    each->FrameCell(3, 3);
  }
  const QImage before = Device();

  window.move(other->geometry().topLeft() + QPoint(10, 10));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Device().devicePixelRatio() == otherRatio; }));
  EXPECT_EQ(Ratio(), otherRatio);
  EXPECT_EQ(flyingCard->Surface().PixelRatio(), otherRatio);
  EXPECT_EQ(Device(), there.surface.Image());

  window.move(home->geometry().topLeft() + QPoint(10, 10));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Device().devicePixelRatio() != otherRatio; }));
  EXPECT_EQ(Device(), before);
}

// Presses go to the picture pixel under the pointer: every device pixel of a
// picture pixel gives that picture pixel, so a press selects the cell it
// selects at a ratio of 1, up to the picture's last device pixel.
TEST_F(SharpBoard, PressesGiveThePicturePixelUnderThePointer) {
  auto* widget = static_cast<QtPictureElement*>(boardPicture.get());
  QPoint pressed;
  int clicks = 0;
  boardPicture->OnPress = [&](MouseButton, int x, int y) { pressed = QPoint(x, y); };
  boardPicture->OnClick = [&] { ++clicks; };
  const double s = ScreenRatio();
  auto press = [&](int deviceX, int deviceY, Qt::MouseButton button) {
    const QPointF at((deviceX + 0.5) / s, (deviceY + 0.5) / s);
    QMouseEvent event(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), button, button,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
  };
  const int lastX = static_cast<int>(kBoardPictureWidth * s) - 1;
  const int lastY = static_cast<int>(kBoardPictureHeight * s) - 1;
  for (int d = 0; d <= std::max(lastX, lastY); ++d) {
    const int x = std::min(d, lastX), y = std::min(d * 2 / 3, lastY);
    press(x, y, Qt::RightButton);
    const QPoint expected(static_cast<int>(std::floor((x + 0.5) / s)),
                          static_cast<int>(std::floor((y + 0.5) / s)));
    ASSERT_EQ(pressed, expected) << "device pixel " << x << "," << y;
    if (s == std::floor(s)) {
      // The same cell as the plain pixel holding this device pixel.
      ASSERT_EQ(selection::PressedCell(pressed.x(), pressed.y()),
                selection::PressedCell(x / static_cast<int>(s), y / static_cast<int>(s)));
    }
  }
  // A left click on the last device pixel is still inside the picture.
  press(lastX, lastY, Qt::LeftButton);
  const QPointF at((lastX + 0.5) / s, (lastY + 0.5) / s);
  QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &release);
  EXPECT_EQ(pressed, QPoint(kBoardPictureWidth - 1, kBoardPictureHeight - 1));
  EXPECT_EQ(clicks, 1);
}

// Shown 1.5 times larger, the board draws at the next whole ratio of the
// screen's ratio times 1.5, as a view painted at that ratio from the start
// does, and a press on any picture pixel's place still gives that pixel.
TEST_F(SharpBoard, ScaledUpDrawsAtTheNextWholeRatioAndPressesKeepTheirPixels) {
  constexpr double kScale = 1.5;
  window.resize(1100, 800);
  for (PictureElement* element : {boardPicture.get(), flyingCard.get()})
    element->SetPlacement({kScale, 7, 3});
  const int ratio = PixelRatioFor(ScreenRatio() * kScale);
  EXPECT_EQ(Ratio(), ratio);
  EXPECT_EQ(flyingCard->Surface().PixelRatio(), ratio);
  PlainPictureElement there, thereFlyingCard;
  there.pixelRatio = ratio;
  FakeTimer thereTimer;
  BoardView thereView(board, there, thereFlyingCard, thereTimer, loader);
  thereView.ResetView();
  thereView.PaintBoard();
  EXPECT_EQ(Device(), there.surface.Image());

  auto* widget = static_cast<QtPictureElement*>(boardPicture.get());
  // The board picture's row -1 of the window, scaled and moved along.
  EXPECT_EQ(widget->geometry(), QRect(7, 2, 1002, 732));
  QPoint pressed;
  boardPicture->OnPress = [&](MouseButton, int x, int y) { pressed = QPoint(x, y); };
  for (int d = 0; d < kBoardPictureWidth; d += 3) {
    const QPoint picture(d, d * (kBoardPictureHeight - 1) / (kBoardPictureWidth - 1));
    for (double within : {0.05, 0.5, 0.95}) {
      const QPointF at((picture.x() + within) * kScale, (picture.y() + within) * kScale);
      QMouseEvent event(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::RightButton,
                        Qt::RightButton, Qt::NoModifier);
      QApplication::sendEvent(widget, &event);
      ASSERT_EQ(pressed, picture) << "within " << within;
    }
  }
}

}  // namespace
}  // namespace zeilade::testing
