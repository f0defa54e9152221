#include "hints/solver_run.h"

#include <algorithm>
#include <exception>

namespace zeilade {
namespace {

// The attempts, on the worker's thread: a game of their own, dealt and
// played as the window's game would be, reported one by one.
void PlayAttempts(Clock& clock, const std::atomic<bool>& stopAfterAttempt, const StopToken& stop,
                  const Worker::Report& report,
                  const std::function<void(const AttemptReport&)>& onAttempt,
                  const std::function<void(bool)>& onFinished) {
  GameSession session(clock);
  std::uint8_t best = 0;
  std::int32_t progressSum = 0;
  int played = 0;
  bool solved = false;
  do {
    session.NewGame();
    ++played;
    const AttemptResult result = PlayAttempt(session);
    solved = result.solved;
    if (!solved) {
      progressSum += result.progress;
      if (result.progress > best) best = result.progress;
    }
    report([onAttempt, attempt = AttemptReport{played, session.gameNumber(), session.record(),
                                               result, best, progressSum}] { onAttempt(attempt); });
    if (stop.stop_requested()) return;
  } while (!solved && played < SolverRun::kMaxAttempts && !stopAfterAttempt.load());
  report([onFinished, solved] { onFinished(solved); });
}

}  // namespace

SolverRun::~SolverRun() {
  if (running_) worker_.Stop();
}

RunEnd SolverRun::Run() {
  if (running_) return RunEnd::Refused;
  // The worker may still owe the end of the run before, whose last report
  // has run: nothing of that run is wanted any more.
  if (worker_.Busy()) worker_.Stop();
  running_ = true;
  closeRequested_ = false;
  last_ = AttemptReport{};
  solve_.attempts = 0;
  solve_.progressSum = 0;
  solve_.best = 0;
  solve_.phase = SolverState::kAttemptDue;
  stopAfterAttempt_ = std::make_shared<std::atomic<bool>>(false);

  auto job = [this, stopAfter = stopAfterAttempt_, &clock = clock_](StopToken stop,
                                                                    const Worker::Report& report) {
    PlayAttempts(
        clock, *stopAfter, stop, report, [this](const AttemptReport& r) { ShowAttempt(r); },
        [this](bool solved) { Finish(solved); });
  };
  auto failed = [this](std::exception_ptr failure) {
    End(RunEnd::GaveUp);
    std::rethrow_exception(failure);
  };
  if (!worker_.Start(job, failed)) {
    running_ = false;
    solve_.phase = SolverState::kIdle;
    return RunEnd::Refused;
  }
  return running_ ? RunEnd::Started : end_;
}

void SolverRun::StopAfterThisAttempt() {
  // As designed, a key press sets the attempt count to its maximum, in or
  // out of a run.
  solve_.StopAfterThisAttempt();
  if (running_ && stopAfterAttempt_) stopAfterAttempt_->store(true);
}

void SolverRun::RequestClose() {
  if (!running_) return;
  closeRequested_ = true;
  // Inside the closing box the worker has ended already; the box returns
  // and the run ends without a restart.
  if (!worker_.Busy()) return;
  worker_.Stop();
  End(RunEnd::WindowClosed);
}

void SolverRun::ShowAttempt(const AttemptReport& report) {
  last_ = report;
  solve_.attempts = stopAfterAttempt_->load() ? SolverRun::kMaxAttempts : report.attempt;
  solve_.best = report.best;
  solve_.progressSum = report.progressSum;
  if (OnAttempt) OnAttempt(report);
}

void SolverRun::Finish(bool solved) {
  // The state the closing box is shown in; whatever the box lets happen, the
  // run ends idle.
  struct IdleAtEnd {
    SolverRun& run;
    ~IdleAtEnd() {
      run.solve_.phase = SolverState::kIdle;
      if (run.running_) run.End(run.closeRequested_ ? RunEnd::WindowClosed : RunEnd::GaveUp);
    }
  } idleAtEnd{*this};
  solve_.phase = solved ? SolverState::kFinished : SolverState::kAttemptDue;
  notices_.Beep();
  RunClosing closing{solved};
  if (!solved) {
    closing.best = last_.best;
    closing.average = last_.progressSum / std::max(last_.attempt, 1);
  }
  notices_.Notify(closingWords_(closing));
  if (closeRequested_) return;
  solve_.phase = SolverState::kIdle;
  session_.DealForReplay(last_.gameNumber, last_.record);
  End(solved ? RunEnd::Solved : RunEnd::GaveUp);
}

void SolverRun::End(RunEnd end) {
  running_ = false;
  end_ = end;
  solve_.phase = SolverState::kIdle;
  if (OnEnded) OnEnded(end);
}

}  // namespace zeilade
