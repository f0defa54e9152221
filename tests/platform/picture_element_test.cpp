/*
 * Sends simulated mouse events to a shown window and checks which callbacks a picture element
 * fires, with which button and picture coordinates, and in what order. The fixture's press and
 * click callbacks write to one shared log, so comparing that log checks order and content
 * together. Further tests use windows of their own to check that a press stops at the picture and
 * where a raised picture lands among its siblings.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <string>
#include <vector>

#include "platform/picture/qt_picture_element.h"

namespace zeilade {
namespace {

// A window with one picture that logs its press and click callbacks. The
// pointer goes through the window, as the platform delivers it, so Qt
// itself tells double clicks from single presses.
class PictureElementPointer : public ::testing::Test {
 protected:
  void SetUp() override {
    window.resize(300, 200);
    picture = CreatePictureElement(&window);
    picture->Surface().Resize(100, 80);
    // With the top edge at -1, picture row 0 lies outside the window and row 1 is the first the
    // pointer can reach: At(0, 1) is window point (20, 0).
    picture->SetPosition(20, -1);
    picture->OnPress = [this](MouseButton button, int x, int y) {
      log.push_back(std::string("press ") + Name(button) + " " + std::to_string(x) + "," +
                    std::to_string(y));
    };
    picture->OnClick = [this] { log.push_back("click"); };
    // Showing comes first: a top-level widget has no QWindow until its native window is created,
    // and the events need that handle.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    handle = window.windowHandle();
  }

  static const char* Name(MouseButton button) {
    switch (button) {
      case MouseButton::Left:
        return "left";
      case MouseButton::Right:
        return "right";
      case MouseButton::Middle:
        return "middle";
    }
    return "?";
  }
  // A point of the picture in window coordinates.
  static QPoint At(int x, int y) { return QPoint(20 + x, -1 + y); }

  // Far apart in time, so Qt sees no double click between tests' presses.
  static constexpr int kPause = 2000;

  // Declared before the picture so that it is destroyed after it. The picture is a child widget,
  // which a dying window would delete although the unique_ptr still owns it.
  QWidget window;
  std::unique_ptr<PictureElement> picture;
  QWindow* handle = nullptr;
  std::vector<std::string> log;
};

TEST_F(PictureElementPointer, ReportsEveryPressInPicturePixels) {
  QTest::mousePress(handle, Qt::RightButton, {}, At(0, 1), kPause);
  QTest::mouseRelease(handle, Qt::RightButton, {}, At(0, 1));
  QTest::mousePress(handle, Qt::MiddleButton, {}, At(99, 79), kPause);
  QTest::mouseRelease(handle, Qt::MiddleButton, {}, At(99, 79));
  EXPECT_EQ(log, (std::vector<std::string>{"press right 0,1", "press middle 99,79"}));
}

TEST_F(PictureElementPointer, LeftPressReleasedInsideClicksOnceAfterThePress) {
  QTest::mousePress(handle, Qt::LeftButton, {}, At(10, 20), kPause);
  EXPECT_EQ(log, std::vector<std::string>{"press left 10,20"});
  // The release is 50 pixels away from the press but still inside the picture, so the two points
  // need not match.
  QTest::mouseRelease(handle, Qt::LeftButton, {}, At(60, 70));
  EXPECT_EQ(log, (std::vector<std::string>{"press left 10,20", "click"}));
}

TEST_F(PictureElementPointer, ReleaseOutsideThePictureGivesNoClick) {
  QTest::mousePress(handle, Qt::LeftButton, {}, At(10, 20), kPause);
  // Picture columns end at 99, so x = 150 is outside the picture yet inside the 300-pixel window.
  QTest::mouseRelease(handle, Qt::LeftButton, {}, At(150, 20));
  QTest::mousePress(handle, Qt::LeftButton, {}, At(10, 20), kPause);
  QTest::mouseRelease(handle, Qt::LeftButton, {}, At(10, 80));  // the row below the picture
  EXPECT_EQ(log, (std::vector<std::string>{"press left 10,20", "press left 10,20"}));
}

TEST_F(PictureElementPointer, SecondPressOfADoubleClickIsAPressButGivesNoClick) {
  // Two presses in quick succession, each with its release.
  QTest::mouseDClick(handle, Qt::LeftButton, {}, At(5, 6), kPause);
  EXPECT_EQ(log, (std::vector<std::string>{"press left 5,6", "click", "press left 5,6"}));
  // The next single press clicks again.
  QTest::mouseClick(handle, Qt::LeftButton, {}, At(7, 8), kPause);
  EXPECT_EQ(log.back(), "click");
  // Three entries from the double click plus a press and a click: the withheld click does not
  // swallow the next one.
  EXPECT_EQ(log.size(), 5u);
}

TEST_F(PictureElementPointer, ClickWaitsUntilThePressHandlingHasEnded) {
  // A press handler that runs a modal loop: the release arrives inside it.
  picture->OnPress = [this](MouseButton, int, int) {
    log.push_back("press begins");
    // A zero timer cannot fire before loop.exec() runs, so the release arrives while this handler
    // is still on the stack.
    QTimer::singleShot(0, [this] { QTest::mouseRelease(handle, Qt::LeftButton, {}, At(10, 10)); });
    QEventLoop loop;
    QTimer::singleShot(50, &loop, &QEventLoop::quit);
    loop.exec();
    log.push_back("press ends");
  };
  QTest::mousePress(handle, Qt::LeftButton, {}, At(10, 10), kPause);
  EXPECT_EQ(log, (std::vector<std::string>{"press begins", "press ends", "click"}));
}

TEST_F(PictureElementPointer, PressOnAPictureNeverReachesTheWindowBelow) {
  // Qt passes a mouse press that a child ignores on to its parent, so this counter rises if the
  // picture lets one through.
  struct Window : QWidget {
    int presses = 0;
    void mousePressEvent(QMouseEvent*) override { ++presses; }
  } window2;
  window2.resize(200, 200);
  auto plain = CreatePictureElement(&window2);
  plain->Surface().Resize(50, 50);
  window2.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window2));
  QTest::mouseClick(window2.windowHandle(), Qt::LeftButton, {}, QPoint(10, 10), kPause);
  EXPECT_EQ(window2.presses, 0);
  // A click clear of the picture shows that the counter does work.
  QTest::mouseClick(window2.windowHandle(), Qt::LeftButton, {}, QPoint(100, 100), kPause);
  EXPECT_EQ(window2.presses, 1);
}

TEST(PictureElementStacking, RaisedPictureGoesAboveOtherPicturesButBelowOtherControls) {
  QWidget window;
  auto lower = CreatePictureElement(&window);
  QWidget textBox(&window);
  auto upper = CreatePictureElement(&window);
  lower->Raise();
  // Qt keeps sibling widgets in stacking order here. Created as lower, textBox, upper, they must
  // end as upper, lower, textBox, so even the picture created last belongs below the text box.
  const QObjectList order = window.children();  // bottom first
  auto* lowerWidget = dynamic_cast<QWidget*>(lower.get());
  auto* upperWidget = dynamic_cast<QWidget*>(upper.get());
  EXPECT_LT(order.indexOf(upperWidget), order.indexOf(lowerWidget));
  EXPECT_LT(order.indexOf(lowerWidget), order.indexOf(&textBox));
}

}  // namespace
}  // namespace zeilade
