#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "app/game_number_panel.h"
#include "app/window_fixture.h"

namespace zeilade {
namespace {

class Panel : public testing::WindowTest {
 protected:
  void Open() {
    ClickMenuEntry("gameMenu", "chooseGameNumber");
    ASSERT_TRUE(window->numberPanel()->isVisible());
  }
  QLineEdit* Field() { return window->numberPanel()->numberField; }
};

TEST_F(Panel, OpensWithTheCurrentNumberSelected) {
  Open();
  EXPECT_EQ(Field()->text(), "1207");
  EXPECT_EQ(Field()->selectedText(), "1207");
  // The offscreen platform does not hand activation back from a closed menu.
  window->activateWindow();
  EXPECT_TRUE(QTest::qWaitFor([this] { return Field()->hasFocus(); }, 1000));
}

TEST_F(Panel, TypedNumberAndEnterDealsThatGameKeepingTheRecord) {
  for (const Move move : {Move{{4, 1}, {1, 1}}, Move{{2, 8}, {4, 1}}, Move{{10, 2}, {1, 8}}})
    ASSERT_TRUE(session().Play(move).moved);
  Open();
  QTest::keyClicks(Field(), "77");
  QTest::keyClick(Field(), Qt::Key_Return);
  EXPECT_FALSE(window->numberPanel()->isVisible());
  EXPECT_EQ(session().gameNumber(), 77);
  EXPECT_EQ(session().record().lastMove, 3);
  EXPECT_EQ(session().record().moveIndex, 1);
  EXPECT_EQ(Caption(), "                     Spiel-Nr. 77");
}

TEST_F(Panel, NumbersOutOfRangeCloseThePanelSilently) {
  for (const char* text : {"0", "10000", "-5"}) {
    Open();
    Field()->setText(text);
    QTest::mouseClick(window->numberPanel()->okButton, Qt::LeftButton);
    EXPECT_FALSE(window->numberPanel()->isVisible()) << text;
    EXPECT_EQ(session().gameNumber(), 1207) << text;
    EXPECT_TRUE(dialogs.boxes.empty()) << text;
  }
}

TEST_F(Panel, TextThatIsNoNumberShowsTheErrorAndKeepsThePanel) {
  Open();
  Field()->setText("abc");
  QTest::mouseClick(window->numberPanel()->okButton, Qt::LeftButton);
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].kind, FakeDialogs::Kind::Error);
  EXPECT_EQ(dialogs.boxes[0].text, "''abc'' ist kein gültiger Integer-Wert.");
  EXPECT_TRUE(window->numberPanel()->isVisible());
  EXPECT_EQ(session().gameNumber(), 1207);
}

TEST_F(Panel, CtrlXInTheFieldQuitsInsteadOfCutting) {
  Open();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([this] { return Field()->hasFocus(); }, 1000));
  QTest::keyClick(Field(), Qt::Key_X, Qt::ControlModifier);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(Field()->text(), "1207");
}

TEST_F(Panel, RightPressOnThePanelTakesNothingBack) {
  TypeKey('T');
  timer.RunOut();
  Open();
  for (QWidget* part : {static_cast<QWidget*>(window->numberPanel()->numberLabel),
                        static_cast<QWidget*>(window->numberPanel())}) {
    QTest::mouseClick(part, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(session().record().moveIndex, 2) << part->objectName().toStdString();
  }
}

TEST_F(Panel, CancelHidesAndEscMinimisesKeepingThePanel) {
  Open();
  QTest::keyClick(Field(), Qt::Key_Escape);
  EXPECT_TRUE(window->isMinimized() || window->windowState().testFlag(Qt::WindowMinimized));
  EXPECT_TRUE(window->numberPanel()->isVisibleTo(window.get()));
  window->showNormal();
  QTest::mouseClick(window->numberPanel()->cancelButton, Qt::LeftButton);
  EXPECT_FALSE(window->numberPanel()->isVisible());
  EXPECT_EQ(session().gameNumber(), 1207);
}

// A framed group: an etched frame all round, its top line through the
// caption, and the caption inset from the left edge with a gap in the line.
TEST_F(Panel, IsFramedWithItsCaptionInset) {
  Open();
  const QImage panel = window->numberPanel()->grab().toImage();
  const QRgb silver = qRgb(192, 192, 192);
  const QRgb grey = qRgb(128, 128, 128);
  const int middle = panel.height() / 2;
  // The left and right edges of the frame, at mid-height, and the bottom line.
  EXPECT_EQ(panel.pixel(2, middle), grey);
  EXPECT_EQ(panel.pixel(panel.width() - 4, middle), grey);
  EXPECT_EQ(panel.pixel(panel.width() / 2, panel.height() - 4), grey);
  // Where the caption's text begins: no dark pixel of it left of column 10.
  const int captionHeight = window->numberPanel()->fontMetrics().height();
  int firstInk = panel.width();
  for (int y = 0; y < captionHeight; ++y)
    for (int x = 0; x < panel.width(); ++x)
      if (qGray(panel.pixel(x, y)) < 64) firstInk = std::min(firstInk, x);
  EXPECT_GE(firstInk, 10) << "the caption touches the frame";
  EXPECT_LT(firstInk, 30);
  // The top line runs left of the caption and stops short of it.
  const int frameTop = captionHeight / 2;
  EXPECT_EQ(panel.pixel(5, frameTop), grey);
  EXPECT_EQ(panel.pixel(firstInk - 1, frameTop), silver);
}

}  // namespace
}  // namespace zeilade
