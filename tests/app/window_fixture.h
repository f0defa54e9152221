#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include "app/main_window.h"
#include "app/settings.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_dialogs.h"
#include "platform/fake/fake_event_pump.h"
#include "platform/fake/fake_timer.h"

namespace zeilade::testing {

// A window on fake platform services: the clock shows 12:07, so the
// start-up game is 1207; flights move only when the test ticks the timer.
// Each window keeps its statistics in a folder of its own.
class WindowTest : public ::testing::Test {
 public:
  WindowTest() {
    clock.SetTime(12, 7, 30);
    clock.counter = 4242;
    window = std::make_unique<MainWindow>(
        Desktop{.clock = &clock,
                .dialogs = &dialogs,
                .pump = &pump,
                .flightTimer = &timer,
                .settings = &settings,
                .statisticsFolder = statisticsFolder.path().toStdString()});
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  GameSession& session() { return window->session(); }

  // A click on an item of the menu bar itself, where a player clicks.
  void ClickBarItem(const char* name) {
    QMenuBar* bar = window->menuBar();
    QAction* action = window->MenuItem(name);
    ASSERT_NE(action, nullptr) << name;
    const QRect where = bar->actionGeometry(action);
    ASSERT_TRUE(where.isValid()) << name;
    QTest::mouseClick(bar, Qt::LeftButton, {}, where.center());
  }

  // Opens a menu of the bar and clicks one of its entries.
  void ClickMenuEntry(const char* menuName, const char* entryName) {
    QMenuBar* bar = window->menuBar();
    QMenu* menu = window->findChild<QMenu*>(QString::fromLatin1(menuName));
    ASSERT_NE(menu, nullptr) << menuName;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    QAction* entry = window->MenuItem(entryName);
    ASSERT_NE(entry, nullptr) << entryName;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    QTest::qWait(1);
  }

  void TypeKey(char character) { QTest::keyClick(window.get(), character); }

  std::string Caption() { return window->StatusCaption().toStdString(); }

  FakeClock clock;
  FakeDialogs dialogs;
  FakeEventPump pump;
  FakeTimer timer;
  QTemporaryDir settingsFolder;
  Settings settings{settingsFolder.filePath(QStringLiteral("settings.conf"))};
  QTemporaryDir statisticsFolder;
  std::unique_ptr<MainWindow> window;
};

}  // namespace zeilade::testing
