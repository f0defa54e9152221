#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/worker_pool.h"

namespace zeilade::cli {

struct StatsOptions {
  GameRange range;
  int maxAttempts = 100;
  std::uint32_t seed = 1;
  int jobs = 1;
};

// What the attempts on one game came to.
struct GameStats {
  std::uint16_t number = 0;
  bool solved = false;
  int attempts = 0;
  std::uint8_t bestProgress = 0;
  std::uint16_t lastMoves = 0;  // moves of the last attempt

  friend bool operator==(const GameStats&, const GameStats&) = default;
};

struct StatsSummary {
  int games = 0;
  int solved = 0;
  double meanAttemptsSolved = 0;  // over the solved games; 0 when none
  double meanBestProgress = 0;    // over all games
};

// The finished games, in game order, and how the run went.
struct StatsRun {
  std::vector<GameStats> games;
  PoolRun run;
};

// The attempts of PlayGameAttempts on every game of the range, on
// options.jobs worker threads, each with its own game (RunWorkerPool). The
// games do not depend on the number of threads; a signal or a failure keeps
// those finished so far.
StatsRun RunStatsGames(const StatsOptions& options, const ProgressSink& progress = {});

StatsSummary Summarise(const std::vector<GameStats>& games);

// Hardest first: unsolved before solved; unsolved by lower best Progress,
// solved by more attempts; then by game number.
std::vector<GameStats> HardestGames(const std::vector<GameStats>& games, std::size_t count);

// One header line and one line per game, for the --csv file.
std::vector<std::string> StatsCsvLines(const std::vector<GameStats>& games);

}  // namespace zeilade::cli
