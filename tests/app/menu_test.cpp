#include <QApplication>
#include <QPlainTextEdit>

#include "app/rules_text.h"
#include "app/window_fixture.h"
#include "platform/desktop/german_texts.h"

namespace zeilade {
namespace {

using MainWindow = testing::WindowTest;

TEST_F(MainWindow, StartsWithTheClocksGameAndNothingToReplay) {
  EXPECT_EQ(form->windowTitle(), "   GROSSE ZEILADE");
  EXPECT_EQ(game().GameNumber, 1207);
  EXPECT_EQ(Caption(), "                     Spiel-Nr. 1207");
  EXPECT_EQ(form->MenuItem("SpNr")->text(), "                     Spiel-Nr. 1207");
  EXPECT_EQ(game().record.MoveIndex, 1);
  EXPECT_EQ(game().record.LastMove, 0);
  EXPECT_EQ(game().solve.SolveState, 0);
  EXPECT_EQ(form->centralWidget()->size(), QSize(863, 629));
}

TEST_F(MainWindow, MenuBarHasItsItemsInOrder) {
  QStringList captions;
  for (QAction* action : form->menuBar()->actions()) captions << action->text();
  const QStringList expected = {"&Spiel",     "&Info",       "&Hilfe",      "  ",
                                "<- &zurück", "    &vor ->", "      &Tipp", captions.last()};
  EXPECT_EQ(captions, expected);
  QStringList spiel;
  for (QAction* action : form->findChild<QMenu*>("Spiel1")->actions()) spiel << action->text();
  EXPECT_EQ(spiel, (QStringList{"Zug &zurueck", "&Oeffnen", "&Speichern", "Zurück zum Spiel&anfang",
                                "&Neues Spiel", "Spiel-Nr. aus&wählen", "Be&enden"}));
  QStringList hilfe;
  for (QAction* action : form->findChild<QMenu*>("Hilfe1")->actions()) hilfe << action->text();
  EXPECT_EQ(hilfe, (QStringList{"&Regeln", "&Lösung? dauert..."}));
  for (QAction* action : form->findChildren<QAction*>()) EXPECT_TRUE(action->isEnabled());
}

TEST_F(MainWindow, StatusItemShowsTheLastCaptionOfATurnUncut) {
  TypeKey('T');
  const int progressAfterFirst = game().Progress;
  TypeKey('T');
  QTest::qWait(1);
  const QString shown = form->MenuItem("SpNr")->text();
  EXPECT_EQ(shown, "                              Spiel 1207/2(" +
                       QString::number(progressAfterFirst) + ")")
      << "the second move's caption shows the Progress from before it";
  QMenuBar* bar = form->menuBar();
  const QRect where = bar->actionGeometry(form->MenuItem("SpNr"));
  EXPECT_GE(where.width(), bar->fontMetrics().horizontalAdvance(shown.trimmed()));
}

TEST_F(MainWindow, QuitShortcutReadsStrgX) {
  ASSERT_TRUE(InstallGermanTexts(*qApp)) << "qt6-translations-l10n missing";
  const QKeySequence shortcut = form->MenuItem("Beenden1")->shortcut();
  EXPECT_EQ(shortcut, QKeySequence(Qt::CTRL | Qt::Key_X));
  EXPECT_EQ(shortcut.toString(QKeySequence::NativeText), "Strg+X");
}

TEST_F(MainWindow, CtrlXClosesTheWindow) {
  QTest::keyClick(form.get(), Qt::Key_X, Qt::ControlModifier);
  EXPECT_FALSE(form->isVisible());
}

TEST_F(MainWindow, InfoBoxWithoutSound) {
  form->Hilfe1Click();
  ClickBarItem("Info1");
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].kind, FakeDialogs::Kind::Info);
  EXPECT_EQ(dialogs.boxes[0].title, "Informationen");
  EXPECT_EQ(dialogs.boxes[0].text, "Große Zeilade für Windows \r\nVersion 2004-07-13");
  EXPECT_EQ(dialogs.beeps, 0);
  EXPECT_FALSE(form->Memo1()->isVisible());
}

TEST_F(MainWindow, RulesTextCoversTheClientAreaAndIsHiddenBySixCommands) {
  struct Case {
    const char* what;
    std::function<void(MainWindow&)> hide;
  };
  const Case cases[] = {
      {"click on the text",
       [](MainWindow& t) {
         QTest::mouseClick(t.form->Memo1()->viewport(), Qt::LeftButton, {}, QPoint(50, 50));
       }},
      {"Info", [](MainWindow& t) { t.ClickBarItem("Info1"); }},
      {"status item", [](MainWindow& t) { t.ClickBarItem("SpNr"); }},
      {"zurueck", [](MainWindow& t) { t.ClickBarItem("zurueck"); }},
      {"Tipp", [](MainWindow& t) { t.ClickBarItem("Tipp1"); }},
      {"vor", [](MainWindow& t) { t.ClickBarItem("vor"); }},
  };
  for (const Case& c : cases) {
    ClickMenuEntry("Hilfe1", "Regeln1");
    ASSERT_TRUE(form->Memo1()->isVisible()) << c.what;
    EXPECT_EQ(form->Memo1()->geometry(), form->centralWidget()->rect()) << c.what;
    c.hide(*this);
    EXPECT_FALSE(form->Memo1()->isVisible()) << c.what;
  }
}

TEST_F(MainWindow, RulesTextFitsTheWindowAndIgnoresTheRightButton) {
  ClickMenuEntry("Hilfe1", "Regeln1");
  const QFontMetrics metrics(form->Memo1()->font());
  for (std::string_view line : RulesText()) {
    const QString text = QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    EXPECT_LT(metrics.horizontalAdvance(text), form->Memo1()->viewport()->width()) << line;
  }
  QTest::mouseClick(form->Memo1()->viewport(), Qt::RightButton, {}, QPoint(50, 50));
  EXPECT_TRUE(form->Memo1()->isVisible());
}

TEST_F(MainWindow, EscMinimisesTheWindow) {
  TypeKey(27);
  EXPECT_TRUE(form->windowState().testFlag(Qt::WindowMinimized));
}

TEST_F(MainWindow, RulesTextFollowsTheWindowsSize) {
  form->Hilfe1Click();
  form->resize(1000, 760);
  QTest::qWait(1);
  EXPECT_EQ(form->Memo1()->geometry(), form->centralWidget()->rect());
}

TEST_F(MainWindow, AnyKeyEndsARunningSolverAfterItsAttempt) {
  for (char key : {'Q', 'x', '1'}) {
    game().solve.SolveAttempts = 3;
    TypeKey(key);
    EXPECT_EQ(game().solve.SolveAttempts, 100) << key;
  }
}

TEST_F(MainWindow, NewGameFromTheMenuTakesTheClockAndClearsTheReplay) {
  game().record.LastMove = 4;
  clock.SetTime(9, 5);
  ClickMenuEntry("Spiel1", "NeuesSpiel1");
  EXPECT_EQ(game().GameNumber, 905);
  EXPECT_EQ(game().record.LastMove, 0);
  EXPECT_EQ(Caption(), "                     Spiel-Nr. 905");
}

}  // namespace
}  // namespace zeilade
