#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "stats/game_row.h"
#include "stats/game_tally.h"
#include "stats/statistics_notice.h"

namespace zeilade::stats {

// Where the game's recorder sends what a game does: the events of the game
// under way and the notices they bring. The window's keeper writes the
// finished games to its file; a front end without that file (the browser)
// keeps them its own way. Nothing here needs the file's library.
class StatisticsSink {
 public:
  virtual ~StatisticsSink() = default;

  virtual void Start(std::uint16_t number, GameSource source, Seconds now) = 0;
  // After Start: the game under way is the game of `day` (days since
  // 2000-01-01, the player's local date).
  virtual void MarkDaily(std::int64_t day) = 0;
  // The game under way was helped, beyond the solution's moves it counts
  // itself: the solver run dealt it.
  virtual void MarkHelped() = 0;
  virtual void Move(MoveKind kind, Seconds now) = 0;
  virtual void Undo() = 0;
  virtual void JudgeUnsolvable() = 0;
  virtual void Win(std::string record, Seconds now) = 0;
  virtual void Leave(Seconds now) = 0;
  // What to tell the player, each once, oldest first.
  virtual std::optional<StatisticsNotice> TakeNotice() = 0;
};

}  // namespace zeilade::stats
