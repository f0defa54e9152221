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
  SolverState& solve = game_.solve;
  RunScope scope(running_, solve);
  closeRequested_ = false;

  solve.SolveAttempts = 0;
  solve.SolveProgressSum = 0;
  solve.SolveBest = 0;
  attemptsPlayed_ = 0;
  solve.SolveState = SolverState::kAttemptDue;

  bool solved = false;
  do {
    game_.NewGame();
    ++solve.SolveAttempts;
    ++attemptsPlayed_;
    // The outcome is taken before any event is handled: a move or a game
    // finished by hand in between must not pass for the attempt's result.
    solved = PlayAttempt(game_).solved;
    RememberLastAttempt();

    pump_.ProcessPendingEvents();
    if (closeRequested_) return RunEnd::WindowClosed;
    solve.SolveState = solved ? SolverState::kFinished : SolverState::kAttemptDue;
  } while (!solved && solve.SolveAttempts < kMaxAttempts);

  if (!solved) {
    const int average = solve.SolveProgressSum / attemptsPlayed_;
    game_.Notifier().Beep();
    game_.Notifier().Notify(SolverSummaryText(solve.SolveBest, average));
    // The box handles events while it is open; the window may have been closed.
    if (closeRequested_) return RunEnd::WindowClosed;
  }
  solve.SolveState = SolverState::kIdle;
  game_.DealForReplay(lastGameNumber_, lastRecord_);
  return solved ? RunEnd::Solved : RunEnd::GaveUp;
}

void SolverRun::RememberLastAttempt() {
  lastGameNumber_ = game_.GameNumber;
  lastRecord_ = game_.record;
}

}  // namespace zeilade
