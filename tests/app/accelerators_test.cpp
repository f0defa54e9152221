// The window's keys beside its menus: every designed accelerator still
// reaches its entry with Strg+N added for "Neues Spiel", and the Hilfe menu
// shows L and Backspace while those keys stay the window's typed keys.
#include <QSignalSpy>

#include "app/game_number_panel.h"
#include "app/window_fixture.h"

namespace zeilade {
namespace {

using Accelerators = testing::WindowTest;

// The keys that reach the window's own key handler.
struct KeyPresses : QObject {
  std::vector<int> keys;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) keys.push_back(static_cast<QKeyEvent*>(event)->key());
    return false;
  }
};

// Each accelerator with the entry it reaches: Alt with a letter of the bar,
// then a letter of the opened menu, or a key alone. The entries' handlers
// are cut off, so only the entry reached is seen.
TEST_F(Accelerators, EachReachesItsEntry) {
  const struct {
    const char* entry;
    std::vector<QKeyCombination> keys;
  } cases[] = {
      {"undoMove", {Qt::ALT | Qt::Key_S, Qt::Key_Z}},
      {"openRecord", {Qt::ALT | Qt::Key_S, Qt::Key_O}},
      {"saveRecord", {Qt::ALT | Qt::Key_S, Qt::Key_S}},
      {"restartGame", {Qt::ALT | Qt::Key_S, Qt::Key_A}},
      {"newGame", {Qt::ALT | Qt::Key_S, Qt::Key_N}},
      {"chooseGameNumber", {Qt::ALT | Qt::Key_S, Qt::Key_W}},
      {"quit", {Qt::ALT | Qt::Key_S, Qt::Key_E}},
      {"quit", {Qt::CTRL | Qt::Key_X}},
      {"newGame", {Qt::CTRL | Qt::Key_N}},
      {"info", {Qt::ALT | Qt::Key_I}},
      {"showRules", {Qt::ALT | Qt::Key_H, Qt::Key_R}},
      // L in the open Hilfe menu is its letter, not the key of "Lösungszug".
      {"runSolver", {Qt::ALT | Qt::Key_H, Qt::Key_L}},
      {"runSolver", {Qt::ALT | Qt::Key_H, Qt::SHIFT | Qt::Key_L}},
      {"barUndo", {Qt::ALT | Qt::Key_Z}},
      {"redo", {Qt::ALT | Qt::Key_V}},
      {"hint", {Qt::ALT | Qt::Key_T}},
  };
  const char* entries[] = {"undoMove",  "openRecord",       "saveRecord",    "restartGame",
                           "newGame",   "chooseGameNumber", "quit",          "info",
                           "showRules", "runSolver",        "barUndo",       "redo",
                           "hint",      "solutionMove",     "backToWinnable"};
  std::map<std::string, std::unique_ptr<QSignalSpy>> spies;
  for (const char* name : entries) {
    QAction* entry = window->MenuItem(name);
    ASSERT_NE(entry, nullptr) << name;
    QObject::disconnect(entry, &QAction::triggered, window.get(), nullptr);
    spies[name] = std::make_unique<QSignalSpy>(entry, &QAction::triggered);
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    for (const QKeyCombination key : c.keys) {
      QWidget* target = QApplication::activePopupWidget();
      if (!target)
        target = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
      QTest::keyClick(target, key.key(), key.keyboardModifiers());
      QTest::qWait(1);
    }
    for (const auto& [name, spy] : spies) {
      EXPECT_EQ(spy->count(), name == c.entry ? 1 : 0) << name;
      spy->clear();
    }
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    window->activateWindow();
    window->setFocus();
  }
}

TEST_F(Accelerators, StrgNDealsANewGameAndReadsInTheMenu) {
  const QKeySequence shortcut = window->MenuItem("newGame")->shortcut();
  EXPECT_EQ(shortcut.toString(QKeySequence::NativeText), "Strg+N");
  TypeKey('T');
  ASSERT_EQ(session().record().lastMove, 1);
  QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(session().record().lastMove, 0) << "a new game starts a new record";
  EXPECT_EQ(session().record().moveIndex, 1);
}

// The Hilfe entries show their keys; typed on the board, the keys still go
// to the window (which beeps when no solution or winnable position is known
// yet), and typed into the number field they are text.
TEST_F(Accelerators, TheHilfeMenuShowsLAndBackspaceWhichStayTypedKeys) {
  EXPECT_EQ(window->MenuItem("solutionMove")->shortcut(), QKeySequence(Qt::Key_L));
  EXPECT_EQ(window->MenuItem("backToWinnable")->shortcut(), QKeySequence(Qt::Key_Backspace));
  QSignalSpy solution(window->MenuItem("solutionMove"), &QAction::triggered);
  QSignalSpy back(window->MenuItem("backToWinnable"), &QAction::triggered);
  KeyPresses presses;
  window->installEventFilter(&presses);
  window->setFocus();
  QTest::keyClick(window.get(), Qt::Key_L);
  QTest::keyClick(window.get(), Qt::Key_Backspace);
  EXPECT_EQ(solution.count() + back.count(), 0) << "the keys went to a menu entry";
  EXPECT_EQ(presses.keys, (std::vector<int>{Qt::Key_L, Qt::Key_Backspace}));
  window->ShowGameNumberPanel();
  QTest::keyClicks(window->numberPanel()->numberField, "12l");
  EXPECT_EQ(window->numberPanel()->numberField->text(), "12l");
  QTest::keyClick(window->numberPanel()->numberField, Qt::Key_Backspace);
  EXPECT_EQ(window->numberPanel()->numberField->text(), "12");
  EXPECT_EQ(solution.count() + back.count(), 0);
}

}  // namespace
}  // namespace zeilade
