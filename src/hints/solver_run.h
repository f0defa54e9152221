#pragma once

#include <cstdint>
#include <string>

#include "model/game.h"
#include "model/move_record.h"
#include "model/ports.h"

namespace zeilade {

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

  SolverRun(Game& game, EventPump& pump) : game_(game), pump_(pump) {}

  RunEnd Run();

  bool Running() const { return running_; }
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

  Game& game_;
  EventPump& pump_;
  bool running_ = false;
  bool closeRequested_ = false;
  int attemptsPlayed_ = 0;
  std::uint16_t lastGameNumber_ = 0;
  MoveRecord lastRecord_;
};

}  // namespace zeilade
