#include "hints/solver_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "catalogue/notice_texts.h"
#include "hints/hint.h"
#include "model/deal.h"
#include "model/layout.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_dialogs.h"
#include "support/dealt_board.h"
#include "support/owner_queue.h"
#include "support/recording_observer.h"
#include "worker/inline_worker.h"
#include "worker/thread_worker.h"

namespace zeilade {
namespace {

using testing::DealtBoard;

// The closing box worded as the window shows it, in German.
std::string WindowWords(const RunClosing& closing) {
  return catalogue::SolverRunClosingText(closing.solved, closing.best, closing.average);
}

// How each attempt ended, as the run reported it.
struct SeenAttempt {
  std::uint16_t gameNumber;
  int progress;
  int moves;
};

// A run whose attempts play inline; betweenAttempts stands for what the
// window handles between two attempts (a key press, a command).
class SolverRuns : public ::testing::Test {
 protected:
  SolverRuns() {
    session.AddObserver(observer);
    solver.OnAttempt = [this](const AttemptReport& report) {
      seen.push_back({report.gameNumber, report.result.progress, report.result.moves});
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
    EXPECT_EQ(solver.State().phase, SolverState::kIdle);
    EXPECT_EQ(session.gameNumber(), seen.back().gameNumber);
    EXPECT_EQ(session.board(), DealtBoard(seen.back().gameNumber));
    EXPECT_EQ(session.record().moveIndex, 1);
    EXPECT_EQ(session.record().lastMove, seen.back().moves);
  }

  FakeClock clock;
  FakeDialogs dialogs;
  testing::RecordingObserver observer;
  GameSession session{clock};
  int reports = 0;
  std::function<void(int)> betweenAttempts;
  InlineWorker worker{[this] {
    ++reports;
    if (betweenAttempts && solver.Running()) betweenAttempts(reports);
  }};
  SolverRun solver{session, clock, worker, dialogs, WindowWords};
  std::vector<SeenAttempt> seen;
};

TEST_F(SolverRuns, HundredFailedAttemptsEndWithTheSummary) {
  ClockWithoutASolution();

  EXPECT_EQ(solver.Run(), RunEnd::GaveUp);

  EXPECT_EQ(seen.size(), 100u);
  EXPECT_EQ(solver.AttemptsPlayed(), 100);
  EXPECT_EQ(solver.State().attempts, 100);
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

  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(solver.AttemptsPlayed(), 3);
  EXPECT_EQ(solver.State().attempts, 100) << "a key press sets the count to its maximum";
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].text, ExpectedSummary());
  ExpectEndsOnLastAttempt();
}

TEST_F(SolverRuns, SolvedAttemptIsLeftForTheForwardStep) {
  clock.SetTime(12, 0);
  clock.counter = 5;  // this seed solves the first attempt on game 1200

  EXPECT_EQ(solver.Run(), RunEnd::Solved);

  EXPECT_EQ(seen.size(), 1u);
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Notice), std::vector<std::string>{" FERTIG! "});
  EXPECT_EQ(dialogs.boxes[0].beepsBefore, 1);
  EXPECT_EQ(dialogs.beeps, 1);
  ExpectEndsOnLastAttempt();
  ASSERT_GT(session.record().lastMove, 0);
  for (int i = 0; i < session.record().lastMove; ++i) session.Redo();
  EXPECT_TRUE(IsFinished(session.board()));
  EXPECT_EQ(session.record().moveIndex, session.record().lastMove + 1);
}

// While its closing box is open the run is still on and the game's solver
// state says how it ended; once the box is closed the state is idle.
TEST_F(SolverRuns, TheClosingBoxIsShownInTheRunsFinalState) {
  struct Case {
    int hours, minutes;
    std::uint64_t counter;
    std::uint8_t stateUnderBox;
  };
  for (const Case& c :
       {Case{12, 0, 5, SolverState::kFinished}, Case{9, 6, 1, SolverState::kAttemptDue}}) {
    clock.SetTime(c.hours, c.minutes);
    clock.counter = c.counter;
    clock.counterStep = 1;
    betweenAttempts = [this](int) { solver.StopAfterThisAttempt(); };
    std::vector<std::uint8_t> states;
    dialogs.whileBoxOpen = [&] {
      EXPECT_TRUE(solver.Running());
      states.push_back(solver.State().phase);
    };
    solver.Run();
    EXPECT_EQ(states, std::vector<std::uint8_t>{c.stateUnderBox});
    EXPECT_EQ(solver.State().phase, SolverState::kIdle);
  }
}

TEST_F(SolverRuns, RunInsideARunIsRefused) {
  ClockWithoutASolution();
  std::vector<RunEnd> nested;
  betweenAttempts = [&](int call) {
    EXPECT_TRUE(solver.Running());
    const SolverState before = solver.State();
    nested.push_back(solver.Run());
    EXPECT_EQ(solver.State().attempts, before.attempts);
    EXPECT_EQ(solver.State().progressSum, before.progressSum);
    EXPECT_EQ(solver.State().phase, before.phase);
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
  betweenAttempts = [&](int call) {
    const int sum = solver.State().progressSum;
    const std::uint8_t best = solver.State().best;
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
    EXPECT_EQ(solver.State().progressSum, sum);
    EXPECT_EQ(solver.State().best, best);
  };

  EXPECT_EQ(solver.Run(), RunEnd::GaveUp);

  EXPECT_EQ(solver.AttemptsPlayed(), 3);
  int sum = 0;
  for (const SeenAttempt& a : seen) sum += a.progress;
  EXPECT_EQ(solver.State().progressSum, sum);
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Notice).back(), ExpectedSummary());
  ExpectEndsOnLastAttempt();
}

TEST_F(SolverRuns, ClosingTheWindowEndsTheRunAtOnce) {
  ClockWithoutASolution();
  betweenAttempts = [this](int call) {
    if (call == 2) solver.RequestClose();
  };

  EXPECT_EQ(solver.Run(), RunEnd::WindowClosed);

  EXPECT_EQ(seen.size(), 2u);
  EXPECT_TRUE(dialogs.boxes.empty());
  EXPECT_EQ(dialogs.beeps, 0);
  EXPECT_TRUE(observer.events.empty()) << "no restart";
  EXPECT_EQ(solver.State().phase, SolverState::kIdle);
  EXPECT_FALSE(solver.Running());
}

TEST(SolverSummary, TextIsExact) {
  EXPECT_EQ(WindowWords({false, 57, 31}),
            "Max. 57, i.D. 31 (noch mal -> neues Spiel, neues Gl\xC3\xBC"
            "ck ...) ");
}

// On a thread of its own the run plays exactly the attempts it plays
// inline, and ends the same way; the game is not touched until its end.
TEST(SolverRunOnAThread, EndsAsTheInlineRunEnds) {
  struct Case {
    int hours, minutes;
    std::uint64_t counter;
  };
  for (const Case& c : {Case{12, 0, 5}, Case{9, 6, 1}}) {
    SCOPED_TRACE(c.hours * 100 + c.minutes);
    auto play = [&](Worker& worker, const std::function<void(SolverRun&)>& wait) {
      FakeClock clock;
      clock.SetTime(c.hours, c.minutes);
      clock.counter = c.counter;
      clock.counterStep = 1;
      FakeDialogs dialogs;
      testing::RecordingObserver observer;
      GameSession session(clock);
      session.AddObserver(observer);
      SolverRun solver(session, clock, worker, dialogs, WindowWords);
      int attempts = 0;
      solver.OnAttempt = [&](const AttemptReport&) {
        ++attempts;
        EXPECT_TRUE(observer.events.empty()) << "the game waits for the end";
      };
      solver.Run();
      wait(solver);
      return std::tuple(attempts, dialogs.Texts(FakeDialogs::Kind::Notice), session.gameNumber(),
                        session.record().lastMove, session.record().moveFrom,
                        session.record().moveTo, solver.State().best, solver.State().progressSum);
    };
    InlineWorker inlineWorker;
    const auto inlineRun = play(inlineWorker, [](SolverRun&) {});
    testing::OwnerQueue queue;
    ThreadWorker threadWorker([&queue](Worker::Call call) { queue.Post(std::move(call)); });
    const auto threadedRun = play(threadWorker, [&](SolverRun& solver) {
      EXPECT_TRUE(solver.Running());
      queue.RunUntil([&] { return !solver.Running(); });
      queue.RunUntil([&] { return !threadWorker.Busy(); });
    });
    EXPECT_EQ(threadedRun, inlineRun);
  }
}

// A run on a worker thread of its own, with the test's thread as the
// window's: it handles the reports the worker posts.
class ThreadedSolverRun : public ::testing::Test {
 protected:
  // The deal and the hint's noise follow from the clock at the start.
  void StartClockAt(int hours, int minutes, std::uint64_t counter) {
    clock.SetTime(hours, minutes);
    clock.counter = counter;
    clock.counterStep = 1;
  }

  FakeClock clock;
  FakeDialogs dialogs;
  GameSession session{clock};
  testing::OwnerQueue queue;
  ThreadWorker worker{[this](Worker::Call call) { queue.Post(std::move(call)); }};
  SolverRun solver{session, clock, worker, dialogs, WindowWords};
};

// A run started as soon as the one before has ended (its box closed, the
// worker's own end not yet handled) is not refused, and ends as usual.
TEST_F(ThreadedSolverRun, ASecondRunStartsRightAfterTheFirstHasEnded) {
  StartClockAt(12, 0, 5);  // the first attempt on game 1200 is solved
  solver.OnAttempt = [&](const AttemptReport&) { solver.StopAfterThisAttempt(); };
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    ASSERT_EQ(solver.Run(), RunEnd::Started);
    queue.RunUntil([&] { return !solver.Running(); });
    EXPECT_EQ(dialogs.boxes.size(), static_cast<std::size_t>(run));
    EXPECT_EQ(solver.State().phase, SolverState::kIdle);
  }
  queue.RunUntil([&] { return !worker.Busy(); });
}

// The window closing during a threaded run: the worker is joined at once
// and nothing it still had to report runs.
TEST_F(ThreadedSolverRun, CloseJoinsTheWorkerAndDropsItsReports) {
  StartClockAt(9, 6, 1);
  std::vector<RunEnd> ends;
  solver.OnEnded = [&](RunEnd end) { ends.push_back(end); };
  int attempts = 0;
  solver.OnAttempt = [&](const AttemptReport&) {
    if (++attempts == 2) solver.RequestClose();
  };

  ASSERT_EQ(solver.Run(), RunEnd::Started);
  queue.RunUntil([&] { return !solver.Running(); });
  EXPECT_FALSE(worker.Busy());
  queue.Drain();

  EXPECT_EQ(attempts, 2);
  EXPECT_EQ(ends, std::vector<RunEnd>{RunEnd::WindowClosed});
  EXPECT_TRUE(dialogs.boxes.empty());
  EXPECT_EQ(solver.State().phase, SolverState::kIdle);
}

}  // namespace
}  // namespace zeilade
