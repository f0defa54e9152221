#include "hints/solver_run.h"

#include "hints/solver_attempt.h"

namespace zeilade {
namespace {

// Leaves the game out of the solver state even when a handler run between
// attempts throws.
class RunScope {
 public:
  RunScope(bool& running, SolverState& solve) : running_(running), solve_(solve) {
    running_ = true;
  }
  ~RunScope() {
    solve_.SolveState = SolverState::kIdle;
    running_ = false;
  }
  RunScope(const RunScope&) = delete;
  RunScope& operator=(const RunScope&) = delete;

 private:
  bool& running_;
  SolverState& solve_;
};

}  // namespace

std::string SolverSummaryText(int best, int average) {
  return "Max. " + std::to_string(best) + ", i.D. " + std::to_string(average) +
         " (noch mal -> neues Spiel, neues Glück ...) ";
}

RunEnd SolverRun::Run() {
  if (running_) return RunEnd::Refused;
  SolverState& solve = solve_;
  RunScope scope(running_, solve);
  closeRequested_ = false;

  solve.SolveAttempts = 0;
  solve.SolveProgressSum = 0;
  solve.SolveBest = 0;
  attemptsPlayed_ = 0;
  solve.SolveState = SolverState::kAttemptDue;

  bool solved = false;
  do {
    session_.NewGame();
    ++solve.SolveAttempts;
    ++attemptsPlayed_;
    // The outcome is taken before any event is handled: a move or a game
    // finished by hand in between must not pass for the attempt's result.
    solve.SolveState = SolverState::kAttemptRunning;
    const AttemptResult attempt = PlayAttempt(session_);
    solved = attempt.solved;
    if (!solved) {
      solve.SolveProgressSum += attempt.progress;
      if (attempt.progress > solve.SolveBest) solve.SolveBest = attempt.progress;
    }
    solve.SolveState = solved ? SolverState::kFinished : SolverState::kAttemptDue;
    RememberLastAttempt();

    pump_.ProcessPendingEvents();
    if (closeRequested_) return RunEnd::WindowClosed;
    solve.SolveState = solved ? SolverState::kFinished : SolverState::kAttemptDue;
  } while (!solved && solve.SolveAttempts < kMaxAttempts);

  if (!solved) {
    const int average = solve.SolveProgressSum / attemptsPlayed_;
    notices_.Beep();
    notices_.Notify(SolverSummaryText(solve.SolveBest, average));
    // The box handles events while it is open; the window may have been closed.
    if (closeRequested_) return RunEnd::WindowClosed;
  }
  solve.SolveState = SolverState::kIdle;
  session_.DealForReplay(lastGameNumber_, lastRecord_);
  return solved ? RunEnd::Solved : RunEnd::GaveUp;
}

void SolverRun::RememberLastAttempt() {
  lastGameNumber_ = session_.gameNumber();
  lastRecord_ = session_.record();
}

}  // namespace zeilade
