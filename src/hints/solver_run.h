#pragma once

#include <cstdint>
#include <string>

#include "model/game_session.h"
#include "model/move_record.h"
#include "model/ports.h"

namespace zeilade {

// The run's state between attempts; a key press during a run sets the
// attempt count to its end.
struct SolverState {
  static constexpr std::uint8_t kIdle = 0;
  static constexpr std::uint8_t kAttemptRunning = 1;
  static constexpr std::uint8_t kAttemptDue = 99;
  static constexpr std::uint8_t kFinished = 104;
  static constexpr std::int32_t kMaxAttempts = 100;

  // A key press during a run: the attempt being played is the last one.
  void StopAfterThisAttempt() { SolveAttempts = kMaxAttempts; }

  std::uint8_t SolveState = kIdle;
  std::int32_t SolveAttempts = 0;
  std::uint8_t SolveBest = 0;
  std::int32_t SolveProgressSum = 0;
};

// How a solver run ended.
enum class RunEnd {
  Solved,        // an attempt finished its game
  GaveUp,        // 100 attempts, or a key press, without a finished game
  WindowClosed,  // the window asked to close; the program ends next
  Refused,       // a run was already in progress
};

// "Max. 57, i.D. 31 (noch mal -> neues Spiel, neues Glück ...) "
std::string SolverSummaryText(int best, int average);

// The solver run: game after game played on hints until one is finished,
// 100 attempts are played or a key press ends the run. Afterwards the board
// shows the start of the last attempt's game with its moves ready for the
// forward step.
class SolverRun {
 public:
  static constexpr int kMaxAttempts = SolverState::kMaxAttempts;

  SolverRun(GameSession& session, EventPump& pump, Notices& notices)
      : session_(session), pump_(pump), notices_(notices) {}

  RunEnd Run();

  bool Running() const { return running_; }
  const SolverState& State() const { return solve_; }
  // A key press: the attempt being played is the last one.
  void StopAfterThisAttempt() { solve_.StopAfterThisAttempt(); }
  // For the window's close event: the run stops right after the pending
  // events are handled, with no summary and no restart.
  void RequestClose() {
    if (running_) closeRequested_ = true;
  }
  // Attempts this run started itself; a key press does not change it.
  int AttemptsPlayed() const { return attemptsPlayed_; }

 private:
  // The events handled between attempts may start another game, load one or
  // make moves; the run ends on the last attempt's game and record whatever
  // they did.
  void RememberLastAttempt();

  GameSession& session_;
  EventPump& pump_;
  Notices& notices_;
  SolverState solve_;
  bool running_ = false;
  bool closeRequested_ = false;
  int attemptsPlayed_ = 0;
  std::uint16_t lastGameNumber_ = 0;
  MoveRecord lastRecord_;
};

}  // namespace zeilade
