#include "hints/solver_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "hints/hint.h"
#include "model/deal.h"
#include "model/layout.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_dialogs.h"
#include "platform/fake/fake_event_pump.h"
#include "support/dealt_board.h"
#include "support/recording_observer.h"

namespace zeilade {
namespace {

using testing::DealtBoard;

// How each attempt ended, as seen when the run lets events through.
struct SeenAttempt {
  std::uint16_t gameNumber;
  int progress;
  int moves;
};

class SolverRuns : public ::testing::Test {
 protected:
  SolverRuns() {
    session.AddObserver(observer);
    pump.onProcess = [this](int call) {
      seen.push_back(
          {session.gameNumber(), CountProgressOf(session.board()), session.history().Last()});
      if (betweenAttempts) betweenAttempts(call);
    };
  }

  // At 9:06, with the counter stepping by one, no attempt of the first 100
  // finishes its game.
  void ClockWithoutASolution() {
    clock.SetTime(9, 6);
    clock.counter = 1;
    clock.counterStep = 1;
  }

  std::string ExpectedSummary() const {
    int best = 0, sum = 0;
    for (const SeenAttempt& a : seen) {
      best = std::max(best, a.progress);
      sum += a.progress;
    }
    return "Max. " + std::to_string(best) + ", i.D. " + std::to_string(sum / int(seen.size())) +
           " (noch mal -> neues Spiel, neues Glück ...) ";
  }

  // The board is back at the start of the last attempt's game, whose moves
  // wait for the forward step.
  void ExpectEndsOnLastAttempt() const {
    ASSERT_FALSE(seen.empty());
    EXPECT_FALSE(solver.Running());
    EXPECT_EQ(solver.State().SolveState, SolverState::kIdle);
    EXPECT_EQ(session.gameNumber(), seen.back().gameNumber);
    EXPECT_EQ(session.board(), DealtBoard(seen.back().gameNumber));
    EXPECT_EQ(session.record().MoveIndex, 1);
    EXPECT_EQ(session.record().LastMove, seen.back().moves);
  }

  FakeClock clock;
  FakeDialogs dialogs;
  testing::RecordingObserver observer;
  FakeEventPump pump;
  GameSession session{clock};
  SolverRun solver{session, pump, dialogs};
  std::vector<SeenAttempt> seen;
  std::function<void(int)> betweenAttempts;
};

TEST_F(SolverRuns, HundredFailedAttemptsEndWithTheSummary) {
  ClockWithoutASolution();

  EXPECT_EQ(solver.Run(), RunEnd::GaveUp);

  EXPECT_EQ(pump.calls, 100);
  EXPECT_EQ(solver.AttemptsPlayed(), 100);
  EXPECT_EQ(solver.State().SolveAttempts, 100);
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].text, ExpectedSummary());
  EXPECT_EQ(dialogs.boxes[0].beepsBefore, 1);
  EXPECT_EQ(dialogs.beeps, 1);
  ExpectEndsOnLastAttempt();
  EXPECT_EQ(session.gameNumber(), 906);
}

TEST_F(SolverRuns, KeyPressDuringTheThirdAttemptAveragesOverThree) {
  ClockWithoutASolution();
  betweenAttempts = [this](int call) {
    if (call == 3) solver.StopAfterThisAttempt();
  };

  EXPECT_EQ(solver.Run(), RunEnd::GaveUp);

  EXPECT_EQ(pump.calls, 3);
  EXPECT_EQ(solver.AttemptsPlayed(), 3);
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].text, ExpectedSummary());
  ExpectEndsOnLastAttempt();
}

TEST_F(SolverRuns, SolvedAttemptIsLeftForTheForwardStep) {
  clock.SetTime(12, 0);
  clock.counter = 5;  // this seed solves the first attempt on game 1200

  EXPECT_EQ(solver.Run(), RunEnd::Solved);

  EXPECT_EQ(pump.calls, 1);
  // The finished game is told once; the window turns that into its box.
  EXPECT_EQ(std::count(observer.events.begin(), observer.events.end(), "Finished"), 1);
  EXPECT_TRUE(dialogs.boxes.empty());
  ExpectEndsOnLastAttempt();
  ASSERT_GT(session.record().LastMove, 0);
  for (int i = 0; i < session.record().LastMove; ++i) session.Redo();
  EXPECT_TRUE(IsFinished(session.board()));
  EXPECT_EQ(session.record().MoveIndex, session.record().LastMove + 1);
}

TEST_F(SolverRuns, RunInsideARunIsRefused) {
  ClockWithoutASolution();
  std::vector<RunEnd> nested;
  betweenAttempts = [&](int call) {
    EXPECT_TRUE(solver.Running());
    const SolverState before = solver.State();
    nested.push_back(solver.Run());
    EXPECT_EQ(solver.State().SolveAttempts, before.SolveAttempts);
    EXPECT_EQ(solver.State().SolveProgressSum, before.SolveProgressSum);
    EXPECT_EQ(solver.State().SolveState, before.SolveState);
    if (call == 2) solver.StopAfterThisAttempt();
  };

  EXPECT_EQ(solver.Run(), RunEnd::GaveUp);

  EXPECT_EQ(nested, (std::vector<RunEnd>{RunEnd::Refused, RunEnd::Refused}));
  EXPECT_EQ(solver.AttemptsPlayed(), 2);
  EXPECT_EQ(dialogs.boxes.size(), 1u);
  ExpectEndsOnLastAttempt();

  // The next run is not refused.
  betweenAttempts = [this](int) { solver.StopAfterThisAttempt(); };
  EXPECT_EQ(solver.Run(), RunEnd::GaveUp);
}

// New games, hints, undo and a game finished by hand between attempts change
// neither the counts nor the game the run ends on.
TEST_F(SolverRuns, CommandsBetweenAttemptsDoNotDisturbTheRun) {
  ClockWithoutASolution();
  std::vector<int> progressBeforeMeddling;
  betweenAttempts = [&](int call) {
    const int sum = solver.State().SolveProgressSum;
    const std::uint8_t best = solver.State().SolveBest;
    switch (call) {
      case 1:
        session.NewGame();
        PlayHint(session);
        PlayHint(session);
        break;
      case 2:
        session.Undo();
        break;
      case 3:
        solver.StopAfterThisAttempt();  // the key press
        PlayHint(session);              // and its own action
        session.StartGame(4711);        // a game loaded from a file
        break;
    }
    EXPECT_EQ(solver.State().SolveProgressSum, sum);
    EXPECT_EQ(solver.State().SolveBest, best);
  };

  EXPECT_EQ(solver.Run(), RunEnd::GaveUp);

  EXPECT_EQ(solver.AttemptsPlayed(), 3);
  int sum = 0;
  for (const SeenAttempt& a : seen) sum += a.progress;
  EXPECT_EQ(solver.State().SolveProgressSum, sum);
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Notice).back(), ExpectedSummary());
  ExpectEndsOnLastAttempt();
}

TEST_F(SolverRuns, ClosingTheWindowEndsTheRunAtOnce) {
  ClockWithoutASolution();
  betweenAttempts = [this](int call) {
    if (call == 2) solver.RequestClose();
  };

  EXPECT_EQ(solver.Run(), RunEnd::WindowClosed);

  EXPECT_EQ(pump.calls, 2);
  EXPECT_TRUE(dialogs.boxes.empty());
  EXPECT_EQ(dialogs.beeps, 0);
  EXPECT_EQ(std::count_if(observer.events.begin(), observer.events.end(),
                          [](const std::string& event) { return event.starts_with("Dealt"); }),
            2)
      << "one deal per attempt and no restart";
  EXPECT_EQ(solver.State().SolveState, SolverState::kIdle);
  EXPECT_FALSE(solver.Running());
}

TEST(SolverSummary, TextIsExact) {
  EXPECT_EQ(SolverSummaryText(57, 31),
            "Max. 57, i.D. 31 (noch mal -> neues Spiel, neues Gl\xC3\xBC"
            "ck ...) ");
}

}  // namespace
}  // namespace zeilade
