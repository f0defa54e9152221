// The board grows with the window: presses find their cells at any size, the
// flying card grows along, and the designed size is the least the window
// takes.
#include <QImage>
#include <QPixmap>
#include <QWindow>
#include <optional>

#include "app/board_stage.h"
#include "app/game_number_panel.h"
#include "app/window_fixture.h"
#include "platform/picture/picture_element.h"
#include "platform/picture/qt_picture_element.h"
#include "play/pressed_cell.h"
#include "view/board_view.h"
#include "view/geometry.h"

namespace zeilade {
namespace {

class BoardScaling : public testing::WindowTest {
 protected:
  QWidget& Client() { return *window->centralWidget(); }

  void ResizeClient(QSize size) {
    // The menu bar above the board and the status line below it keep their heights.
    const int barsHeight = window->height() - Client().height();
    window->resize(size.width(), size.height() + barsHeight);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Client().size() == size; }, 2000))
        << Client().size().width() << "x" << Client().size().height();
  }

  // Where a point of the designed client area shows now: the stage scales
  // the designed area as one and centres it.
  QPoint OnScreen(QPointF designed) {
    const Placement at = BoardStage::PlacementFor(Client().size());
    const QPointF client(at.left + designed.x() * at.scale, at.top + designed.y() * at.scale);
    return Client().mapTo(window.get(), client.toPoint());
  }

  // The cell a right press at a designed client point reaches, as the
  // board picture reports it to the window.
  std::optional<selection::PressedCellAt> CellPressedAt(QPointF designed) {
    std::optional<QPoint> pressed;
    window->boardPicture().OnPress = [&](MouseButton, int x, int y) { pressed = QPoint(x, y); };
    const QPoint at = OnScreen(designed);
    QTest::mousePress(window->windowHandle(), Qt::RightButton, {}, at);
    QTest::mouseRelease(window->windowHandle(), Qt::RightButton, {}, at);
    if (!pressed) return std::nullopt;
    return selection::PressedCell(pressed->x(), pressed->y());
  }
};

// Scale 1, about 1.5 (limited by the height), 2, an odd size limited by the
// width, and a wide one with the board far from the left edge.
const QSize kClientSizes[] = {{863, 629}, {1726, 944}, {1726, 1258}, {1001, 1333}, {2400, 700}};

// Near each corner of every cell's pitch, two picture pixels inside: the
// same cells as at the designed size, whatever the scale.
TEST_F(BoardScaling, PressesFindTheSameCellsAtEverySize) {
  for (const QSize size : kClientSizes) {
    SCOPED_TRACE(::testing::Message() << "client " << size.width() << "x" << size.height());
    ResizeClient(size);
    for (int col = 1; col <= kColumns; ++col) {
      for (int row = 1; row <= kRows; ++row) {
        const double left = col * CardWidth, top = (row - 1) * CardHeight + kBoardPictureTop;
        for (const QPointF inside :
             {QPointF(2.5, 2.5), QPointF(CardWidth - 2.5, 2.5), QPointF(2.5, CardHeight - 2.5),
              QPointF(CardWidth - 2.5, CardHeight - 2.5)}) {
          const auto cell = CellPressedAt(QPointF(left, top) + inside);
          ASSERT_TRUE(cell) << "cell " << col << "," << row;
          ASSERT_EQ(*cell, (selection::PressedCellAt{col, row})) << "cell " << col << "," << row;
        }
      }
    }
  }
}

TEST_F(BoardScaling, KeepsTheDesignedLookAtTheDesignedSizeAndGrowsSharp) {
  ResizeClient({863, 629});
  EXPECT_EQ(window->boardPicture().placement(), Placement{});
  const int screenRatio = PixelRatioFor(window->devicePixelRatioF());
  EXPECT_EQ(window->boardPicture().Surface().PixelRatio(), screenRatio);
  ResizeClient({1726, 944});
  const double scale = BoardStage::PlacementFor(Client().size()).scale;
  EXPECT_NEAR(scale, 1.5, 0.001);
  EXPECT_EQ(window->boardPicture().Surface().PixelRatio(), PixelRatioFor(screenRatio * scale));
  ResizeClient({1726, 1258});
  EXPECT_EQ(window->boardPicture().Surface().PixelRatio(), 2 * screenRatio);
  // Never smaller than designed, whatever the window is asked to be.
  window->resize(500, 350);
  QTest::qWait(1);
  EXPECT_GE(Client().width(), kDesignedClientWidth);
  EXPECT_GE(Client().height(), kDesignedClientHeight);
}

// At twice the size, the card lifted off a cell shows as the cell showed
// it, twice as large, one picture pixel lower (where a flight starts).
TEST_F(BoardScaling, TheFlyingCardGrowsWithTheBoard) {
  ResizeClient({1726, 1258});
  auto shownAt = [&](double left, double top) {
    const QPoint topLeft = Client().mapFrom(window.get(), OnScreen(QPointF(left, top)));
    const QPoint end = Client().mapFrom(
        window.get(), OnScreen(QPointF(left + kCardPictureWidth, top + kCardPictureHeight)));
    return Client().grab(QRect(topLeft, end - QPoint(1, 1))).toImage();
  };
  // The board picture lies one pixel up in the client area.
  const QImage onBoard = shownAt(ColX(5), RowY(3) + kBoardPictureTop);
  BoardView& view = window->boardView();
  view.LiftCard(5, 3);
  view.PaintGap(5, 3);
  view.LaunchCard(1, 3);
  EXPECT_EQ(shownAt(ColX(5), RowY(3)), onBoard);
  EXPECT_NE(shownAt(ColX(5), RowY(3) + kBoardPictureTop), onBoard);
}

// Over client sizes from the designed one to far past every screen: the
// designed area is scaled as one, never below 1 nor above the bound (a
// window of 100000 pixels would want a picture of gigabytes), as large as
// fits; the board picture lies inside the client area, and once the window
// is a tenth larger than designed, in its middle.
TEST(BoardStagePlacement, IsBoundedInsideAndCentredOnceGrown) {
  EXPECT_EQ(BoardStage::PlacementFor(QSize(kDesignedClientWidth, kDesignedClientHeight)),
            Placement{});
  for (int width = kDesignedClientWidth; width <= 200000; width = width * 5 / 4 + 7) {
    for (int height = kDesignedClientHeight; height <= 200000; height = height * 5 / 4 + 5) {
      SCOPED_TRACE(::testing::Message() << width << "x" << height);
      const Placement at = BoardStage::PlacementFor(QSize(width, height));
      ASSERT_GE(at.scale, 1.0);
      ASSERT_LE(at.scale, kLargestBoardScale);
      const double areaWidth = kDesignedClientWidth * at.scale;
      const double areaHeight = kDesignedClientHeight * at.scale;
      ASSERT_LE(areaWidth, width + 1e-6);
      ASSERT_LE(areaHeight, height + 1e-6);
      ASSERT_TRUE(at.scale == kLargestBoardScale || std::abs(areaWidth - width) < 1e-6 ||
                  std::abs(areaHeight - height) < 1e-6);
      const QRectF board(at.left + kBoardPictureLeft * at.scale,
                         at.top + kBoardPictureTop * at.scale, kBoardPictureWidth * at.scale,
                         kBoardPictureHeight * at.scale);
      ASSERT_GE(board.left(), -1e-6);
      ASSERT_GE(board.top(), kBoardPictureTop * at.scale - 1e-6);
      ASSERT_LE(board.right(), width + 1e-6);
      ASSERT_LE(board.bottom(), height + 1e-6);
      if (std::max(double(width) / kDesignedClientWidth, double(height) / kDesignedClientHeight) >=
          1 + kGrowthToCentre) {
        ASSERT_NEAR(board.center().x(), width / 2.0, 1e-6);
        ASSERT_NEAR(board.center().y(), height / 2.0, 1e-6);
      }
    }
  }
}

// Full screen on a screen of 1920 x 1080 and a window grown a little: the
// board picture stands in the middle (measured on the widget itself), and
// a press near each corner of every cell, found from where the picture
// shows, reaches that cell.
TEST_F(BoardScaling, TheCentredBoardTakesPressesOnItsCells) {
  for (const QSize size : {QSize(1920, 1050), QSize(900, 660)}) {
    SCOPED_TRACE(::testing::Message() << "client " << size.width() << "x" << size.height());
    ResizeClient(size);
    auto* picture = dynamic_cast<QWidget*>(&window->boardPicture());
    ASSERT_NE(picture, nullptr);
    const QRect shown = picture->geometry();
    const double scale = double(shown.width()) / kBoardPictureWidth;
    if (size.width() == 1920) {
      EXPECT_LE(std::abs(shown.center().x() - size.width() / 2), 1) << shown.x();
      EXPECT_LE(std::abs(shown.center().y() - size.height() / 2), 1) << shown.y();
    } else {
      // On its way: right of its designed place, left of the middle.
      EXPECT_GT(shown.x(), (size.width() - kDesignedClientWidth) / 2);
      EXPECT_LT(shown.center().x(), size.width() / 2);
    }
    std::optional<QPoint> pressed;
    window->boardPicture().OnPress = [&](MouseButton, int x, int y) { pressed = QPoint(x, y); };
    for (int col = 1; col <= kColumns; ++col) {
      for (int row = 1; row <= kRows; ++row) {
        for (const QPointF inside :
             {QPointF(2.5, 2.5), QPointF(CardWidth - 2.5, CardHeight - 2.5)}) {
          const QPointF inPicture = QPointF(col * CardWidth, (row - 1) * CardHeight) + inside;
          const QPoint at =
              Client().mapTo(window.get(), shown.topLeft() + (inPicture * scale).toPoint());
          pressed.reset();
          QTest::mousePress(window->windowHandle(), Qt::RightButton, {}, at);
          QTest::mouseRelease(window->windowHandle(), Qt::RightButton, {}, at);
          ASSERT_TRUE(pressed) << "cell " << col << "," << row;
          ASSERT_EQ(selection::PressedCell(pressed->x(), pressed->y()),
                    (selection::PressedCellAt{col, row}))
              << "cell " << col << "," << row;
        }
      }
    }
  }
}

// The panel keeps its size and stays over the same part of the board.
TEST_F(BoardScaling, TheNumberPanelMovesAlongAndStillTakesItsKeys) {
  const QPoint designedCentre = window->numberPanel()->geometry().center();
  ResizeClient({1726, 1258});
  window->ShowGameNumberPanel();
  EXPECT_EQ(window->numberPanel()->size(), QSize(334, 231));
  EXPECT_EQ(Client().mapTo(window.get(), window->numberPanel()->geometry().center()),
            OnScreen(designedCentre));
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([this] { return window->numberPanel()->numberField->hasFocus(); }));
  QTest::keyClicks(window->numberPanel()->numberField, "77");
  QTest::keyClick(window->numberPanel()->numberField, Qt::Key_Return);
  EXPECT_EQ(session().gameNumber(), 77);
}

}  // namespace
}  // namespace zeilade
