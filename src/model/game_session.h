#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/history.h"
#include "model/ports.h"
#include "model/position.h"
#include "model/random_generator.h"
#include "model/session_events.h"

namespace zeilade {

// One game of Grosse Zeilade: its number, its position, its history and the
// generator shared by the deal and the hint's noise, with the only commands
// that change them. Nothing here draws, sounds or speaks: every command
// returns what it did and tells the observers, and the caller decides what
// the player sees and hears.
class GameSession {
 public:
  explicit GameSession(Clock& clock);
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Observers are told in the order they were added; each must outlive its
  // registration.
  void AddObserver(SessionObserver& observer);
  void RemoveObserver(SessionObserver& observer);

  // --- deals; each one reseeds the generator from the clock afterwards ---
  // The clock's game number (hours * 100 + minutes), with no moves.
  DealResult NewGame();
  // Game `number` with no moves.
  DealResult StartGame(std::uint16_t number);
  // The current number dealt afresh; the moves stay for the forward step.
  DealResult Restart();
  // The player's chosen number dealt afresh; the moves stay likewise, so the
  // forward step can replay them on the new deal.
  DealResult ChooseNumber(std::uint16_t number);
  // Game `number` with `moves` taken over, ready for the forward step from
  // move 1 (a loaded record, a solver run's last attempt).
  DealResult DealForReplay(std::uint16_t number, const MoveRecord& moves);
  // Game `number` with `moves` taken over and every move before their
  // cursor carried out, told as one replay: a game resumed where it stood.
  // Returns nothing, and changes nothing, when one of those moves is not
  // allowed where it stands.
  std::optional<DealResult> Resume(std::uint16_t number, const MoveRecord& moves);
  // A position set up by hand (an exercise, a test) as game `number`, with
  // `moves` ready for the forward step from move 1; the generator is left as
  // it is and nobody is told.
  void SetUp(const Position& position, std::uint16_t number = 0, const MoveRecord& moves = {});

  // --- moves ---
  // Plays `move` when the move rule allows it and the history has room;
  // otherwise nothing changes and the result says moved == false.
  MoveResult Play(Move move, MoveBy by = MoveBy::Player);
  // Takes the move before the cursor back.
  StepResult Undo();
  // Replays the move at the cursor, but only when the move rule allows it on
  // the position as it stands (the record may come from another deal).
  StepResult Redo();

  // --- queries ---
  const Position& position() const { return position_; }
  const Board& board() const { return position_.board(); }
  const History& history() const { return history_; }
  const MoveRecord& record() const { return history_.record(); }
  std::uint16_t gameNumber() const { return gameNumber_; }
  // Cards in place; follows every change of the position.
  int progress() const { return progress_; }
  bool Finished() const { return progress_ == 104 && position_.Finished(); }
  // The generator of the hint's noise; every deal reseeds it from the clock.
  RandomGenerator& random() { return random_; }

 private:
  DealResult Deal(DealKind kind);
  StepResult Unmoved() const;
  // Carries the card of one step and moves the cursor back or forward.
  StepResult Step(Move move, bool back);

  Clock& clock_;
  std::vector<SessionObserver*> observers_;
  Position position_;
  History history_;
  RandomGenerator random_;
  std::uint16_t gameNumber_ = 0;
  int progress_ = 0;
};

}  // namespace zeilade
