#pragma once

#include <cstdint>
#include <functional>

#include "model/game_session.h"

namespace zeilade {

// The moves on the board and the time played in the game under way, as the
// line below the board shows them. The time runs from the deal, stands
// still while the front end is out of sight (a minimised window) and once
// the game is won; a new game, a chosen number or a record starts it anew,
// a restart of the same game lets it run on.
class PlayTime final : private SessionObserver {
 public:
  // now: a steady clock in milliseconds (never set back).
  PlayTime(GameSession& session, std::function<std::int64_t()> now);
  ~PlayTime() override;
  PlayTime(const PlayTime&) = delete;
  PlayTime& operator=(const PlayTime&) = delete;

  // Out of sight (true) or back (false).
  void SetPaused(bool paused);
  // Whole seconds played in this game.
  std::int64_t Seconds() const;
  // The moves on the board now: those made, less those taken back.
  int MovesOnBoard() const { return session_.history().Cursor() - 1; }

 private:
  bool Running() const { return !paused_ && !finished_; }
  void StartAnew();
  void OnDealt(const DealResult& deal) override;
  void OnFinished(const MoveResult& move) override;
  void OnUndone(const StepResult& step) override;

  GameSession& session_;
  std::function<std::int64_t()> now_;
  std::int64_t played_ = 0;  // milliseconds before the running stretch
  std::int64_t runningSince_ = 0;
  bool paused_ = false;
  bool finished_ = false;
};

}  // namespace zeilade
