// What a long session reaches in the window: the widest captions (the
// highest game number a record can hold, its 500th move) and the longest
// verdict lines, in both languages, at the designed window size.
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolButton>

#include "app/language.h"
#include "app/texts.h"
#include "app/verdict_line.h"
#include "app/window_fixture.h"
#include "model/board.h"
#include "model/card.h"
#include "verdict/verdict.h"

namespace zeilade {
namespace {

class LongSession : public testing::WindowTest {
 public:
  // The first ace of the field laid into the ace column, then moved between
  // two of its places until the record is full.
  void FillRecord() {
    for (int col = 2; col <= kColumns; ++col)
      for (int row = 1; row <= kRows; ++row)
        if (RankOf(session().board().at(col, row)) == kAce && !session().history().Full()) {
          ASSERT_TRUE(session().Play({{col, row}, {kAceColumn, 1}}).moved);
          for (int from = 1; !session().history().Full(); from = 3 - from)
            ASSERT_TRUE(session().Play({{kAceColumn, from}, {kAceColumn, 3 - from}}).moved);
          return;
        }
  }

  // The status item's caption shows whole on the bar: the bar needs no
  // extension menu for the items that do not fit.
  void ExpectCaptionShown(const std::string& where) {
    QTest::qWait(1);  // the caption reaches the bar on the next turn of the loop
    QMenuBar* bar = window->menuBar();
    QAction* item = window->MenuItem("statusItem");
    ASSERT_EQ(item->text(), window->StatusCaption()) << where;
    const QRect shown = bar->actionGeometry(item);
    EXPECT_TRUE(shown.isValid() && bar->rect().contains(shown)) << where;
    QWidget* extension = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    EXPECT_FALSE(extension && extension->isVisible())
        << where << ": the bar is too narrow for '" << item->text().toStdString() << "'";
    EXPECT_EQ(window->centralWidget()->size(), QSize(863, 629)) << where;
  }
};

TEST_F(LongSession, TheWidestCaptionsShowWholeOnTheBar) {
  for (const Language language : {Language::German, Language::English}) {
    window->ChooseLanguage(language);
    const std::string name = language == Language::German ? "German" : "English";
    session().ChooseNumber(65535);
    ExpectCaptionShown(name + " deal");
    FillRecord();
    ExpectCaptionShown(name + " move 500");
    session().Undo();
    ExpectCaptionShown(name + " undo from 500");
  }
}

// The longest lines a game can lead to: a move refused for the full record
// on a lost position whose line stayed undecided after move 499, and a dead
// end after 500 moves. (A dead end has no move left to refuse.)
TEST_F(LongSession, TheLongestVerdictLinesShowWholeAndLeaveTheWindowAsItIs) {
  const QSize size = window->size();
  const Verdict lostAfter499{
      .kind = VerdictKind::Lost, .lineSearched = true, .lastWinnable = 499, .lineExact = false};
  Verdict refused = lostAfter499;
  refused.recordFull = true;
  Verdict refusedExact = refused;
  refusedExact.lineExact = true;
  Verdict deadEnd = lostAfter499;
  deadEnd.noMove = true;
  const Verdict refusedWinnable{
      .kind = VerdictKind::Winnable, .solutionMoves = 500, .recordFull = true};
  for (const Language language : {Language::German, Language::English}) {
    window->ChooseLanguage(language);
    for (const Verdict& verdict : {refused, refusedExact, deadEnd, refusedWinnable}) {
      window->verdictLine().watch().OnChange(verdict);
      QTest::qWait(1);
      QLabel* label = window->verdictLine().label();
      ASSERT_EQ(label->text(), texts::VerdictLineText(verdict));
      EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()),
                label->contentsRect().width())
          << "cut: " << label->text().toStdString();
      EXPECT_EQ(window->size(), size) << label->text().toStdString();
      EXPECT_EQ(window->centralWidget()->size(), QSize(863, 629));
    }
  }
}

}  // namespace
}  // namespace zeilade
