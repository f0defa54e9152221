// The solver run in a window on the real worker thread: the window's event
// loop takes the attempts' reports while the player's commands wait.
#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "app/main_window.h"
#include "hints/solver_run.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_dialogs.h"
#include "platform/fake/fake_timer.h"
#include "support/dealt_board.h"

namespace zeilade {
namespace {

class ThreadedRunWindow : public ::testing::Test {
 protected:
  ThreadedRunWindow() {
    clock.SetTime(12, 7);
    clock.counter = 1;
    clock.counterStep = 1;
    window = std::make_unique<MainWindow>(Desktop{&clock, &dialogs, nullptr, &timer});
    window->show();
    // At 9:06 with the counter stepping by one no attempt finishes its game.
    clock.SetTime(9, 6);
  }

  bool WaitForAttempts(int attempts) {
    return QTest::qWaitFor([&] { return window->solverRun().AttemptsPlayed() >= attempts; });
  }

  FakeClock clock;
  FakeDialogs dialogs;
  FakeTimer timer;
  std::unique_ptr<MainWindow> window;
};

TEST_F(ThreadedRunWindow, AKeyEndsTheRunWhichRefusedTheCommandsMeanwhile) {
  window->RunSolver();
  ASSERT_TRUE(window->solverRun().Running());
  ASSERT_TRUE(WaitForAttempts(1));

  // The game stays as it was while the run is on; moves, deals and a second
  // run are refused.
  const Board before = window->session().board();
  window->OnKeyTyped(QChar('T'));  // also the key press that ends the run
  window->NewGame();
  window->RestartGame();
  window->RunSolver();
  EXPECT_EQ(window->session().board(), before);
  EXPECT_EQ(window->session().gameNumber(), 1207);
  EXPECT_EQ(window->session().record().moveIndex, 1);

  ASSERT_TRUE(QTest::qWaitFor([&] { return !window->solverRun().Running(); }));
  EXPECT_LT(window->solverRun().AttemptsPlayed(), SolverRun::kMaxAttempts);
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].text.rfind("Max. ", 0), 0u) << dialogs.boxes[0].text;
  EXPECT_EQ(dialogs.beeps, 1);
  const GameSession& session = window->session();
  EXPECT_EQ(session.gameNumber(), 906);
  EXPECT_EQ(session.board(), testing::DealtBoard(906));
  EXPECT_EQ(session.record().moveIndex, 1);
  EXPECT_EQ(session.record().lastMove, window->solverRun().LastAttempt().result.moves);
  EXPECT_EQ(window->solverRun().State().phase, SolverState::kIdle);
}

TEST_F(ThreadedRunWindow, ClosingTheWindowEndsTheRunAtOnce) {
  window->RunSolver();
  ASSERT_TRUE(WaitForAttempts(1));
  window->close();
  EXPECT_FALSE(window->solverRun().Running());
  QTest::qWait(20);
  EXPECT_TRUE(dialogs.boxes.empty());
  EXPECT_EQ(window->session().gameNumber(), 1207) << "no restart after a close";
}

}  // namespace
}  // namespace zeilade
