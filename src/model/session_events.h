#pragma once

#include <cstdint>

#include "model/cell.h"

namespace zeilade {

// How a deal came about; the caller decides what each one shows.
enum class DealKind {
  NewGame,       // the clock's number with no moves
  Restart,       // the same number again, its moves kept for the forward step
  ChosenNumber,  // a number the player chose, the moves kept likewise
  Replay,        // a record taken over, ready for the forward step
};

struct DealResult {
  DealKind kind = DealKind::NewGame;
  std::uint16_t gameNumber = 0;
};

// Who asked for a move: the player, the hint, or the next move of the
// solution the solver found for the position.
enum class MoveBy { Player, Hint, Solution };

// The outcome of playing a move.
struct MoveResult {
  bool moved = false;
  Move move;
  MoveBy by = MoveBy::Player;
  std::uint16_t gameNumber = 0;
  int number = 0;          // the move's number in the history, from 1
  int progressBefore = 0;  // cards in place before the move
  int progress = 0;        // cards in place after it
  bool finished = false;   // the move finished the game
};

// The outcome of a step backward or forward in the history.
struct StepResult {
  bool moved = false;
  Move move;  // as the card was carried: for a step back, from the target to the source
  std::uint16_t gameNumber = 0;
  int cursor = 0;  // the history's cursor after the step
  int progress = 0;
};

// Told about every change of a game session, after the session has changed.
// Every call defaults to nothing, so an observer takes only what it needs.
class SessionObserver {
 public:
  virtual ~SessionObserver() = default;
  virtual void OnDealt(const DealResult& /*deal*/) {}
  virtual void OnMoveMade(const MoveResult& /*move*/) {}
  virtual void OnUndone(const StepResult& /*step*/) {}
  virtual void OnRedone(const StepResult& /*step*/) {}
  // After the OnMoveMade of the move that finished the game.
  virtual void OnFinished(const MoveResult& /*move*/) {}
};

}  // namespace zeilade
