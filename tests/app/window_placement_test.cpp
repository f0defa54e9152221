// What the window keeps between runs: its place and size and the card pack.
// Run on two screens side by side (two_screens.json), so a place can be on
// the second screen or off both.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>

#include "app/main_window.h"
#include "app/settings.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_dialogs.h"
#include "platform/fake/fake_event_pump.h"
#include "platform/fake/fake_timer.h"
#include "platform/picture/picture_element.h"
#include "view/board_view.h"
#include "view/geometry.h"

namespace zeilade {
namespace {

// Windows started one after another on the same settings file, each with
// a reader of its own, as separate runs of the program would be.
class KeptWindow : public ::testing::Test {
 protected:
  MainWindow& Start(const QString& path = {}) {
    window.reset();
    settings = std::make_unique<Settings>(
        path.isEmpty() ? folder.filePath(QStringLiteral("zeilade.conf")) : path);
    window = std::make_unique<MainWindow>(Desktop{&clock, &dialogs, &pump, &timer, settings.get()});
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    return *window;
  }
  void Quit() {
    window->close();
    window.reset();
    settings.reset();
  }
  static QRect ScreenArea(int index) {
    return QGuiApplication::screens().at(index)->availableGeometry();
  }

  FakeClock clock;
  FakeDialogs dialogs;
  FakeEventPump pump;
  FakeTimer timer;
  QTemporaryDir folder;
  std::unique_ptr<Settings> settings;
  std::unique_ptr<MainWindow> window;
};

TEST_F(KeptWindow, PlaceSizeAndFourColourPackSurviveARestart) {
  ASSERT_EQ(QGuiApplication::screens().size(), 2);
  MainWindow& first = Start();
  EXPECT_FALSE(first.MenuItem("fourColourPack")->isChecked());
  const QRect kept(ScreenArea(1).topLeft() + QPoint(40, 30), QSize(1000, 760));
  first.setGeometry(kept);
  first.MenuItem("fourColourPack")->trigger();
  EXPECT_EQ(first.boardView().cardPack(), CardPack::FourColour);
  Quit();

  MainWindow& second = Start();
  EXPECT_EQ(second.geometry(), kept);
  EXPECT_EQ(second.screen(), QGuiApplication::screens().at(1));
  EXPECT_TRUE(second.MenuItem("fourColourPack")->isChecked());
  EXPECT_EQ(second.boardView().cardPack(), CardPack::FourColour);
  // The clubs' green shows in the first card the start-up game deals.
  const QRgb green = qRgb(0, 158, 115);
  bool greenShown = false;
  const PictureSurface& board = second.boardPicture().Surface();
  for (int y = 0; y < kBoardPictureHeight && !greenShown; ++y)
    for (int x = 0; x < kBoardPictureWidth && !greenShown; ++x) {
      const Rgb pixel = board.PixelAt(x, y);
      greenShown = qRgb(pixel.r, pixel.g, pixel.b) == green;
    }
  EXPECT_TRUE(greenShown);

  second.MenuItem("fourColourPack")->trigger();
  Quit();
  EXPECT_EQ(Start().boardView().cardPack(), CardPack::Standard);
}

// A place off every screen (a screen unplugged since) comes back onto one;
// bytes that are no window geometry leave the designed place and size.
TEST_F(KeptWindow, AFarAwayOrDamagedPlaceIsPulledBackOntoAScreen) {
  const struct {
    const char* what;
    std::optional<QRect> place;  // or else the bytes below are kept
    QByteArray bytes;
  } cases[] = {
      {"right of both screens", QRect(5000, 200, 1000, 760), {}},
      {"above and left of both", QRect(-3000, -2000, 900, 700), {}},
      {"damaged bytes", std::nullopt, QByteArray("\x01\xd9\xd0\xcb garbage", 12)},
  };
  const QSize designed = Start().size();
  Quit();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.place) {
      Start().setGeometry(*c.place);
      Quit();
    } else {
      Settings(folder.filePath(QStringLiteral("zeilade.conf"))).SetWindowGeometry(c.bytes);
    }
    MainWindow& second = Start();
    // The window's inside; the desktop's frame may reach a few pixels past.
    const QRect inside = second.geometry();
    EXPECT_TRUE(ScreenArea(0).contains(inside) || ScreenArea(1).contains(inside))
        << inside.x() << "," << inside.y() << " " << inside.width() << "x" << inside.height();
    if (!c.place) {
      EXPECT_EQ(second.size(), designed);
    }
    Quit();
  }
}

// Sizes no screen has, kept alone or with the window full screen or
// maximised: Qt's own restoreGeometry() takes them as they stand (a window
// of 100000 x 100000 pixels wants gigabytes and fails to start). The window
// starts on a screen and fits it, and leaving full screen or maximised
// returns to a place that fits it too.
TEST_F(KeptWindow, ASizeLargerThanTheScreensIsMadeToFitOne) {
  const struct {
    const char* what;
    QRect place;
    Qt::WindowState state;
  } cases[] = {
      {"100000 x 100000", QRect(0, 0, 100000, 100000), Qt::WindowNoState},
      {"5000 x 5000 full screen", QRect(100, 100, 5000, 5000), Qt::WindowFullScreen},
      {"100000 x 100000 full screen", QRect(0, 0, 100000, 100000), Qt::WindowFullScreen},
      {"5000 x 5000 maximised on the second screen", QRect(2000, 100, 5000, 5000),
       Qt::WindowMaximized},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QByteArray kept;
    {
      QWidget shape;  // never shown, so nothing of that size is drawn
      shape.setGeometry(c.place);
      shape.setWindowState(c.state);
      kept = shape.saveGeometry();
      QWidget qtRestored;
      ASSERT_TRUE(qtRestored.restoreGeometry(kept));
      ASSERT_GT(qtRestored.normalGeometry().width(), 1920) << "the fault is in the bytes";
    }
    Settings(folder.filePath(QStringLiteral("zeilade.conf"))).SetWindowGeometry(kept);
    MainWindow& second = Start();
    EXPECT_EQ(second.isFullScreen(), c.state == Qt::WindowFullScreen);
    EXPECT_EQ(second.isMaximized(), c.state == Qt::WindowMaximized);
    const auto fits = [&](const QRect& inside) {
      return ScreenArea(0).contains(inside) || ScreenArea(1).contains(inside) ||
             QGuiApplication::screens().at(0)->geometry().contains(inside) ||
             QGuiApplication::screens().at(1)->geometry().contains(inside);
    };
    EXPECT_TRUE(fits(second.geometry()));
    second.setWindowState(Qt::WindowNoState);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !second.isFullScreen() && !second.isMaximized(); }));
    EXPECT_TRUE(fits(second.geometry()))
        << second.geometry().x() << "," << second.geometry().y() << " " << second.geometry().width()
        << "x" << second.geometry().height();
    Quit();
  }
}

// A choice that cannot be kept is said once in the session: at the first
// change, or as the window shows when the file is no ordinary one.
TEST_F(KeptWindow, SettingsThatCannotBeWrittenAreSaidOnce) {
  const QString underAFile = folder.filePath(QStringLiteral("a file"));
  const QString pipe = folder.filePath(QStringLiteral("pipe.conf"));
  {
    QFile file(underAFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const struct {
    const char* what;
    QString path;
    bool atStart;
  } cases[] = {{"its folder is a file", underAFile + QStringLiteral("/zeilade.conf"), false},
               {"it is a pipe", pipe, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    dialogs.boxes.clear();
    MainWindow& shown = Start(c.path);
    QTest::qWait(1);
    EXPECT_EQ(dialogs.boxes.size(), c.atStart ? 1u : 0u);
    shown.MenuItem("fourColourPack")->trigger();
    shown.MenuItem("showVerdict")->trigger();
    Quit();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "Die Einstellungen können nicht in der Datei \"" +
                                         c.path.toStdString() +
                                         "\" gespeichert werden. Sie gelten bis zum Ende dieser "
                                         "Sitzung.");
  }
}

TEST_F(KeptWindow, F11TogglesFullScreenEvenWhileTheNumberFieldHasTheFocus) {
  MainWindow& shown = Start();
  shown.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
  shown.ShowGameNumberPanel();
  QTest::keyClick(&shown, Qt::Key_F11);
  EXPECT_TRUE(shown.isFullScreen());
  QTest::keyClick(&shown, Qt::Key_F11);
  EXPECT_FALSE(shown.isFullScreen());
}

}  // namespace
}  // namespace zeilade
