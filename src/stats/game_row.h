#pragma once

#include <cstdint>
#include <string>

namespace zeilade::stats {

// Where the game number came from: the clock, the player's choice, a record file.
enum class GameSource { Clock, Chosen, File };

// How a played game ended. A game left for another one, or by closing the
// window, is abandoned; unsolvable when the position was known to be lost.
enum class GameResult { Won, Abandoned, Unsolvable };

// Seconds since 1970-01-01 UTC.
using Seconds = std::int64_t;

// One played game as the store keeps it.
struct GameRow {
  std::int64_t id = 0;  // given by the store; 0 before it is stored
  std::uint16_t number = 0;
  GameSource source = GameSource::Clock;
  Seconds startedAt = 0;
  Seconds endedAt = 0;
  GameResult result = GameResult::Abandoned;
  int moves = 0;          // every move made forward: by hand, hint or replay
  int hints = 0;          // of those, played by the hint
  int undos = 0;          // moves taken back
  int solutionMoves = 0;  // of the moves, replayed from the solver's line
  std::string record;     // the record's text, for won games only

  friend bool operator==(const GameRow&, const GameRow&) = default;
};

// The totals over every stored game. Streaks count won games in the order
// they ended; the current one is the run of wins up to the last game.
struct StatisticsSummary {
  std::int64_t played = 0;
  std::int64_t won = 0;
  std::int64_t currentStreak = 0;
  std::int64_t longestStreak = 0;
  double meanMovesWon = 0;  // over the won games; 0 when none

  double WinShare() const {
    return played > 0 ? static_cast<double>(won) / static_cast<double>(played) : 0.0;
  }

  friend bool operator==(const StatisticsSummary&, const StatisticsSummary&) = default;
};

}  // namespace zeilade::stats
