// The verdict's searches on their real thread: the window's commands stop a
// running search, and the line ends on the verdict of the position shown.
// Run once under the thread sanitizer as well.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <memory>

#include "app/main_window.h"
#include "app/verdict_line.h"
#include "model/move_rule.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_dialogs.h"
#include "platform/fake/fake_timer.h"

namespace zeilade {
namespace {

class ThreadedVerdict : public ::testing::Test {
 protected:
  ThreadedVerdict() {
    clock.SetTime(12, 7);
    options.budget = {0, 300000};
    options.thinking = {};
    options.proverBits = 18;
    window = std::make_unique<MainWindow>(
        Desktop{&clock, &dialogs, nullptr, &timer, nullptr, nullptr, &options});
    window->show();
  }
  QString Line() { return window->verdictLine().label()->text(); }
  bool Settled() {
    return QTest::qWaitFor([&] { return Line() != QStringLiteral("Prüfe …"); }, 90000);
  }
  // The solution the line's verdict stands on finishes the board on screen.
  void ExpectShownSolutionWins() {
    const VerdictWatch& watch = window->verdictLine().watch();
    ASSERT_EQ(watch.verdict().kind, VerdictKind::Winnable) << Line().toStdString();
    const PositionVerdict* known = watch.cache().Find(window->session().board());
    ASSERT_NE(known, nullptr);
    EXPECT_EQ(Line(),
              QStringLiteral("Lösbar – Lösung mit %1 Zügen gefunden").arg(known->moves.size()));
    Position position(window->session().board());
    for (const SolutionMove& move : known->moves)
      ASSERT_TRUE(ApplyMove(position, {UnpackCell(move.from), UnpackCell(move.to)}));
    EXPECT_TRUE(position.Finished());
  }

  FakeClock clock;
  FakeDialogs dialogs;
  FakeTimer timer;
  VerdictOptions options;
  std::unique_ptr<MainWindow> window;
};

TEST_F(ThreadedVerdict, CommandsWhileASearchRunsEndOnTheVerdictOfTheLastPosition) {
  for (int round = 0; round < 3; ++round) {
    window->OnKeyTyped(QChar('T'));
    window->OnKeyTyped(QChar('T'));
    window->OnKeyTyped(QChar('Z'));
    QTest::qWait(round);  // a search starts, or not yet
    window->OnKeyTyped(QChar('V'));
    clock.SetTime(9, 6 + round);
    if (round == 1) window->NewGame();
  }
  ASSERT_TRUE(Settled());
  ExpectShownSolutionWins();
  // L waits for a running search, then plays its first move.
  clock.SetTime(10, 1);
  window->NewGame();
  window->OnKeyTyped(QChar('L'));
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->session().history().Cursor() == 2; }, 90000));
  ASSERT_TRUE(Settled());
  ExpectShownSolutionWins();
  window->close();
}

}  // namespace
}  // namespace zeilade
