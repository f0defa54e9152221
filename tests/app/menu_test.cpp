/*
 * Drives the main window through its menus, shortcuts and keys, and reads the result from the
 * session, the captions and the recorded dialog boxes. The fixture's clock decides which game is
 * dealt, so the numbers and moves expected here are fixed. Status captions reach the menu bar one
 * event loop turn late, and the tests that read the bar after a move wait for that. The solver
 * test works from inside the run, by typing a key from the event pump's callback.
 */
#include <QApplication>
#include <QPlainTextEdit>

#include "app/rules_text.h"
#include "app/window_fixture.h"
#include "hints/solver_run.h"

namespace zeilade {
namespace {

using Window = testing::WindowTest;

TEST_F(Window, StartsWithTheClocksGameAndNothingToReplay) {
  EXPECT_EQ(window->windowTitle(), "   GROSSE ZEILADE");
  EXPECT_EQ(session().gameNumber(), 1207);
  EXPECT_EQ(Caption(), "                     Spiel-Nr. 1207");
  EXPECT_EQ(window->MenuItem("statusItem")->text(), "                     Spiel-Nr. 1207");
  // moveIndex is the number of the next move, so it is 1 before anything is played, while
  // lastMove, the length of the record, is 0.
  EXPECT_EQ(session().record().moveIndex, 1);
  EXPECT_EQ(session().record().lastMove, 0);
  EXPECT_EQ(window->solverRun().State().phase, 0);
  EXPECT_EQ(window->centralWidget()->size(), QSize(863, 629));
}

TEST_F(Window, MenuBarHasItsItemsInOrder) {
  QStringList captions;
  for (QAction* action : window->menuBar()->actions()) captions << action->text();
  // The ninth caption is the status item's; it is taken from the bar itself, so this list proves
  // only its place and not its text.
  const QStringList expected = {"&Spiel",     "&Info",       "&Hilfe",      "&Optionen",    "  ",
                                "<- &zurück", "    &vor ->", "      &Tipp", captions.last()};
  EXPECT_EQ(captions, expected);
  QStringList gameItems;
  for (QAction* action : window->findChild<QMenu*>("gameMenu")->actions())
    gameItems << action->text();
  EXPECT_EQ(gameItems,
            (QStringList{"Zug &zurueck", "&Oeffnen", "&Speichern", "Zurück zum Spiel&anfang",
                         "&Neues Spiel", "Spiel-Nr. aus&wählen", "Be&enden"}));
  QStringList helpItems;
  for (QAction* action : window->findChild<QMenu*>("helpMenu")->actions())
    helpItems << action->text();
  EXPECT_EQ(helpItems, (QStringList{"&Regeln", "&Lösung? dauert...", "&Zum letzten lösbaren Stand",
                                    "Lösun&gszug"}));
  // Nothing is greyed out, not even undo in a game without moves.
  for (QAction* action : window->findChildren<QAction*>()) EXPECT_TRUE(action->isEnabled());
}

TEST_F(Window, StatusItemShowsTheLastCaptionOfATurnUncut) {
  TypeKey('T');
  const int progressAfterFirst = session().progress();
  // Typed without a pause, so two captions are set within one turn; the item takes up the last of
  // them when the event loop runs.
  TypeKey('T');
  QTest::qWait(1);
  const QString shown = window->MenuItem("statusItem")->text();
  EXPECT_EQ(shown, "                              Spiel 1207/2(" +
                       QString::number(progressAfterFirst) + ")")
      << "the second move's caption shows the Progress from before it";
  QMenuBar* bar = window->menuBar();
  const QRect where = bar->actionGeometry(window->MenuItem("statusItem"));
  // Only the trimmed text has to fit, since the blanks in front merely set it apart.
  EXPECT_GE(where.width(), bar->fontMetrics().horizontalAdvance(shown.trimmed()));
}

TEST_F(Window, QuitShortcutReadsStrgX) {
  const QKeySequence shortcut = window->MenuItem("quit")->shortcut();
  // The key itself is the same in both languages; only its native spelling, checked next, depends
  // on the loaded translation.
  EXPECT_EQ(shortcut, QKeySequence(Qt::CTRL | Qt::Key_X));
  EXPECT_EQ(shortcut.toString(QKeySequence::NativeText), "Strg+X")
      << "the window's German needs qt6-translations-l10n";
}

TEST_F(Window, CtrlXClosesTheWindow) {
  QTest::keyClick(window.get(), Qt::Key_X, Qt::ControlModifier);
  EXPECT_FALSE(window->isVisible());
}

TEST_F(Window, InfoBoxWithoutSound) {
  // Opened first so that the test also sees the info command put the rules away.
  window->ShowRules();
  ClickBarItem("info");
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].kind, FakeDialogs::Kind::Info);
  EXPECT_EQ(dialogs.boxes[0].title, "Informationen");
  EXPECT_EQ(dialogs.boxes[0].text, "Große Zeilade für Windows \r\nVersion 2004-07-13");
  EXPECT_EQ(dialogs.beeps, 0);
  EXPECT_FALSE(window->rulesText()->isVisible());
}

TEST_F(Window, RulesTextCoversTheClientAreaAndIsHiddenBySixCommands) {
  struct Case {
    const char* what;
    std::function<void(Window&)> hide;
  };
  const Case cases[] = {
      {"click on the text",
       [](Window& t) {
         // Sent to the viewport, the child of a text widget that receives its mouse events.
         QTest::mouseClick(t.window->rulesText()->viewport(), Qt::LeftButton, {}, QPoint(50, 50));
       }},
      {"Info", [](Window& t) { t.ClickBarItem("info"); }},
      {"status item", [](Window& t) { t.ClickBarItem("statusItem"); }},
      {"barUndo", [](Window& t) { t.ClickBarItem("barUndo"); }},
      {"Tipp", [](Window& t) { t.ClickBarItem("hint"); }},
      {"redo", [](Window& t) { t.ClickBarItem("redo"); }},
  };
  for (const Case& c : cases) {
    // Opened anew for each case, otherwise every command after the first would find the text
    // already hidden.
    ClickMenuEntry("helpMenu", "showRules");
    ASSERT_TRUE(window->rulesText()->isVisible()) << c.what;
    EXPECT_EQ(window->rulesText()->geometry(), window->centralWidget()->rect()) << c.what;
    c.hide(*this);
    EXPECT_FALSE(window->rulesText()->isVisible()) << c.what;
  }
}

TEST_F(Window, RulesTextFitsTheWindowAndIgnoresTheRightButton) {
  ClickMenuEntry("helpMenu", "showRules");
  const QFontMetrics metrics(window->rulesText()->font());
  for (const QString& line : RulesText())
    EXPECT_LT(metrics.horizontalAdvance(line), window->rulesText()->viewport()->width())
        << line.toStdString();
  QTest::mouseClick(window->rulesText()->viewport(), Qt::RightButton, {}, QPoint(50, 50));
  EXPECT_TRUE(window->rulesText()->isVisible());
}

TEST_F(Window, EscMinimisesTheWindow) {
  // 27 is the character code of Esc.
  TypeKey(27);
  EXPECT_TRUE(window->windowState().testFlag(Qt::WindowMinimized));
}

TEST_F(Window, RulesTextFollowsTheWindowsSize) {
  window->ShowRules();
  window->resize(1000, 760);
  // Gives the event loop a turn to deliver the resize before the geometry is compared.
  QTest::qWait(1);
  EXPECT_EQ(window->rulesText()->geometry(), window->centralWidget()->rect());
}

TEST_F(Window, AnyKeyEndsARunningSolverAfterItsAttempt) {
  // At 9:06, with the counter stepping by one, no attempt finishes its game.
  clock.SetTime(9, 6);
  clock.counterStep = 1;
  for (char key : {'Q', 'x', '1'}) {
    // The key arrives in the first call of the pump. The attempt under way is finished and no
    // other begins, so one attempt is played while the run's planned number still reads 100.
    pump.onProcess = [this, key](int call) {
      if (call == 1) TypeKey(key);
    };
    // Set back for each key, because the callback acts on call 1 only and would otherwise never
    // type the second key.
    pump.calls = 0;
    window->RunSolver();
    EXPECT_EQ(window->solverRun().AttemptsPlayed(), 1) << key;
    EXPECT_EQ(window->solverRun().State().attempts, 100) << key;
  }
  // The callback is taken off so that later pumping types no more keys.
  pump.onProcess = nullptr;
}

TEST_F(Window, NewGameFromTheMenuTakesTheClockAndClearsTheReplay) {
  // The order matters: the ace leaving column 4, row 1 opens the gap for the second move, and that
  // card's old place at column 2, row 8 takes the fourth.
  for (const Move move :
       {Move{{4, 1}, {1, 1}}, Move{{2, 8}, {4, 1}}, Move{{10, 2}, {1, 8}}, Move{{13, 7}, {2, 8}}})
    ASSERT_TRUE(session().Play(move).moved);
  ASSERT_EQ(session().record().lastMove, 4);
  clock.SetTime(9, 5);
  ClickMenuEntry("gameMenu", "newGame");
  // 9:05 gives 9 * 100 + 5 = 905, without a leading zero.
  EXPECT_EQ(session().gameNumber(), 905);
  // Dealing from the clock empties the record, unlike choosing a game by its number, which keeps
  // it.
  EXPECT_EQ(session().record().lastMove, 0);
  EXPECT_EQ(Caption(), "                     Spiel-Nr. 905");
}

}  // namespace
}  // namespace zeilade
