// What the window leaves until it has been seen runs once, after its first
// painting; a window never shown still gets it, at the latest.
#include "app/after_first_paint.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

namespace zeilade {
namespace {

class PaintCounter final : public QWidget {
 public:
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent*) override { ++paints; }
};

TEST(AfterFirstPaint, RunsOnceAfterTheFirstPainting) {
  PaintCounter window;
  window.resize(200, 100);
  int runs = 0;
  int paintsBefore = -1;
  new AfterFirstPaint(
      window,
      [&] {
        ++runs;
        paintsBefore = window.paints;
      },
      60000);
  window.show();
  EXPECT_EQ(runs, 0) << "not while the window is being shown";
  ASSERT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, 10000));
  EXPECT_GE(paintsBefore, 1);
  window.hide();
  window.show();
  window.repaint();
  QTest::qWait(20);
  EXPECT_EQ(runs, 1);
}

TEST(AfterFirstPaint, AWindowNeverShownGetsItAtTheLatest) {
  QWidget window;
  int runs = 0;
  new AfterFirstPaint(
      window, [&] { ++runs; }, 10);
  ASSERT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, 10000));
  QTest::qWait(20);
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace zeilade
