// The rules' second page: the keys and the verdict line, in both languages,
// reached from the rules and hidden with them.
#include "app/keys_page.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "app/texts.h"
#include "app/window_fixture.h"

namespace zeilade {
namespace {

using KeysPageWindow = testing::WindowTest;

QPlainTextEdit* Page(MainWindow& window) {
  return window.findChild<QPlainTextEdit*>(QStringLiteral("keysPage"));
}
QPushButton* Button(MainWindow& window, const char* name) {
  return window.findChild<QPushButton*>(QString::fromLatin1(name));
}

// In each language the page is shaped like the rules, fits the window, and
// quotes the window's own words: the verdict line's texts, the option that
// switches it off and the keys of the menus, so a change of one of them
// cannot leave the page behind.
TEST_F(KeysPageWindow, QuotesTheWindowsOwnTextsInBothLanguages) {
  for (const char* language : {"german", "english"}) {
    SCOPED_TRACE(language);
    window->MenuItem(language)->trigger();
    QTest::qWait(1);
    window->ShowRules();
    QTest::mouseClick(Button(*window, "toKeysPage"), Qt::LeftButton);
    ASSERT_TRUE(Page(*window)->isVisible());
    const QStringList lines = KeysPageText();
    EXPECT_EQ(Page(*window)->toPlainText(), lines.join('\n'));
    const QFontMetrics metrics(Page(*window)->font());
    for (const QString& line : lines) {
      EXPECT_TRUE(line.isEmpty() || line.startsWith("  ")) << line.toStdString();
      EXPECT_LE(line.size(), 105) << line.toStdString();
      EXPECT_LT(metrics.horizontalAdvance(line), Page(*window)->viewport()->width())
          << line.toStdString();
    }
    const QString page = lines.join(' ');
    const QString shown[] = {
        texts::VerdictLineText({.kind = VerdictKind::Checking}),
        texts::VerdictLineText({.kind = VerdictKind::Winnable, .solutionMoves = 131}),
        texts::VerdictLineText(
            {.kind = VerdictKind::Lost, .lineSearched = true, .lastWinnable = 12}),
        window->MenuItem("showVerdict")->text().remove('&'),
        window->MenuItem("optionsMenu")->text().remove('&'),
        window->MenuItem("newGame")->shortcut().toString(QKeySequence::NativeText),
        window->MenuItem("quit")->shortcut().toString(QKeySequence::NativeText),
        window->MenuItem("backToWinnable")->shortcut().toString(QKeySequence::NativeText),
    };
    for (const QString& text : shown)
      EXPECT_TRUE(page.contains(text, Qt::CaseInsensitive)) << text.toStdString();
    window->OnRulesTextClick();
  }
}

// The button turns to the page and back; a click on the page's text hides
// the rules, as one on theirs does, and so does every command that hides
// them; each showing starts on the rules.
TEST_F(KeysPageWindow, TurnsFromTheRulesAndHidesWithThem) {
  window->ShowRules();
  QPushButton* toKeys = Button(*window, "toKeysPage");
  ASSERT_TRUE(toKeys->isVisible());
  EXPECT_TRUE(window->rulesText()->rect().contains(toKeys->geometry()));
  QTest::mouseClick(toKeys, Qt::LeftButton);
  EXPECT_TRUE(window->rulesText()->isVisible()) << "the button is no click on the rules";
  EXPECT_TRUE(Page(*window)->isVisible());
  EXPECT_EQ(Page(*window)->geometry(), window->rulesText()->rect());
  QTest::mouseClick(Button(*window, "toRulesPage"), Qt::LeftButton);
  EXPECT_FALSE(Page(*window)->isVisible());
  EXPECT_TRUE(window->rulesText()->isVisible());

  QTest::mouseClick(toKeys, Qt::LeftButton);
  QTest::mouseClick(Page(*window)->viewport(), Qt::LeftButton, {}, QPoint(50, 50));
  EXPECT_FALSE(window->rulesText()->isVisible());
  window->ShowRules();
  EXPECT_FALSE(Page(*window)->isVisible());

  QTest::mouseClick(toKeys, Qt::LeftButton);
  ClickBarItem("info");
  EXPECT_FALSE(Page(*window)->isVisible());
  EXPECT_FALSE(window->rulesText()->isVisible());
}

// Shown in a window grown to full screen, the page covers the rules whole.
TEST_F(KeysPageWindow, CoversTheRulesAtEverySize) {
  window->resize(1600, 1000);
  window->ShowRules();
  QTest::mouseClick(Button(*window, "toKeysPage"), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->centralWidget()->width() == 1600; }));
  EXPECT_EQ(Page(*window)->geometry(), window->rulesText()->rect());
  EXPECT_EQ(window->rulesText()->geometry(), window->centralWidget()->rect());
}

}  // namespace
}  // namespace zeilade
