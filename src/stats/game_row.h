#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zeilade::stats {

// Where the game number came from: the clock, the player's choice, a record
// file, the game of the day.
enum class GameSource { Clock, Chosen, File, Day };

// Whether the player was helped to the end: by the solution's moves (L) or
// by the solver run ("Lösung?"), which dealt the game. The hint (T) is no
// help in this sense: it is the game's own way of play, open to everyone.
// Unknown for games kept before the game told help apart: they may have
// been helped, so they never count as won without help.
enum class GameHelp { None, Used, Unknown };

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
  // Unknown until the tally says: a row made any other way never counts
  // as won without help.
  GameHelp help = GameHelp::Unknown;
  // The day whose game this was, in days since 2000-01-01 (the player's
  // local date); only for GameSource::Day.
  std::optional<std::int64_t> day;

  friend bool operator==(const GameRow&, const GameRow&) = default;
};

// The runs of days on which the day's game was won, days in a row by the
// calendar. A day counts once however often its game was won; a day whose
// game was not won, or not played, ends a run.
struct DayStreaks {
  std::int64_t longest = 0;
  std::int64_t last = 0;                // the run up to the last day won
  std::optional<std::int64_t> lastDay;  // that day, in days since 2000-01-01

  // The run still going on `today` (days since 2000-01-01): the last one,
  // while today's game may still be won after yesterday's.
  std::int64_t Current(std::int64_t today) const {
    return lastDay && *lastDay >= today - 1 ? last : 0;
  }

  friend bool operator==(const DayStreaks&, const DayStreaks&) = default;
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

// The totals that tell skill from help, and the days' streaks.
struct HelpAndDayTotals {
  std::int64_t wonUnaided = 0;            // won with GameHelp::None
  std::optional<int> fewestMovesUnaided;  // over those; none when none
  DayStreaks days;

  friend bool operator==(const HelpAndDayTotals&, const HelpAndDayTotals&) = default;
};

}  // namespace zeilade::stats
