#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "stats/game_tally.h"
#include "stats/statistics_error.h"
#include "stats/statistics_notice.h"
#include "stats/statistics_store.h"

namespace zeilade::stats {

// What the window holds for its statistics: the tally of the game under
// way and the store its rows go to. No fault of the store ever reaches the
// game: the statistics stop for the session and a line says so once.
// Damage met while in use moves the file aside and the game at hand goes
// into the new file, so it is not lost either.
class StatisticsKeeper {
 public:
  // Opens (or makes) the statistics in `folder` for play.
  explicit StatisticsKeeper(std::filesystem::path folder);

  void Start(std::uint16_t number, GameSource source, Seconds now);
  void Move(MoveKind kind, Seconds now);
  void Undo() { tally_.Undo(); }
  void JudgeUnsolvable() { tally_.JudgeUnsolvable(); }
  void Win(std::string record, Seconds now);
  void Leave(Seconds now);

  // False once the statistics have stopped for this session.
  bool Active() const { return store_.has_value(); }
  // What to tell the player, once: why the statistics stopped, or that a
  // damaged file was moved aside. Nothing after it was taken.
  std::optional<StatisticsNotice> TakeNotice();

  // For the dialog; nothing when the statistics have stopped.
  std::optional<StatisticsOverview> Overview();
  void Reset();

 private:
  void Keep(const std::optional<GameRow>& row);
  void Stop(const StatisticsError& error);
  // Opens a new file in place of the damaged one and notes where the old went.
  void ReplaceDamaged();

  std::filesystem::path folder_;
  std::optional<StatisticsStore> store_;
  GameTally tally_;
  std::optional<StatisticsNotice> notice_;
};

}  // namespace zeilade::stats
