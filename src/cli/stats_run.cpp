/*
 * Plays the attempts on a range of games on several threads and reduces the outcomes to averages,
 * a ranking and CSV rows. In RunStatsGames each worker reuses its own session from game to game,
 * and the finished slots are gathered in game order once the pool has returned. The other
 * functions only read such a vector, so they can be called in any order.
 */
#include "cli/stats_run.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>

#include "cli/fixed_clock.h"
#include "cli/game_attempts.h"
#include "model/game_session.h"

namespace zeilade::cli {
namespace {

// Each step decides only when the two differ, which keeps this the strict ordering that sorting
// requires. An unsolved game with progress 10 comes before one with 20, a game solved after 90
// attempts before one solved after 3. The number settles ties, so the order does not depend on how
// the input was arranged.
bool Harder(const GameStats& a, const GameStats& b) {
  if (a.solved != b.solved) return !a.solved;
  if (!a.solved && a.bestProgress != b.bestProgress) return a.bestProgress < b.bestProgress;
  if (a.solved && a.attempts != b.attempts) return a.attempts > b.attempts;
  return a.number < b.number;
}

}  // namespace

StatsRun RunStatsGames(const StatsOptions& options, const ProgressSink& progress) {
  const int total = options.range.Count();
  std::vector<GameStats> results(static_cast<std::size_t>(total));
  StopSource stop;
  // Each worker has a game of its own and writes only the slots of the
  // games it took.
  const auto setup = [&]() -> ItemWork {
    auto clock = std::make_shared<FixedClock>();
    auto session = std::make_shared<GameSession>(*clock);
    // The clock is captured, though the body never names it, so that it lives as long as the
    // session made with it.
    return [&, clock, session](int index) {
      const auto number = static_cast<std::uint16_t>(options.range.first + index);
      const GameAttempts outcome =
          PlayGameAttempts(*session, number, options.seed, options.maxAttempts);
      results[static_cast<std::size_t>(index)] = {number, outcome.solved, outcome.attempts,
                                                  outcome.bestProgress, outcome.last.moves};
      // Never reports a game as cut short: the attempts are not given the stop, so a signal takes
      // effect only between games and those under way are played out.
      return true;
    };
  };
  StatsRun played;
  played.run = RunWorkerPool(total, options.jobs, setup, stop, progress);
  for (int index = 0; index < total; ++index)
    if (played.run.finished[static_cast<std::size_t>(index)])
      played.games.push_back(results[static_cast<std::size_t>(index)]);
  return played;
}

// The two means have different divisors. Solved games with 3 and 7 attempts among four games give
// 5 attempts on average, while progress is divided by all four.
StatsSummary Summarise(const std::vector<GameStats>& games) {
  StatsSummary summary;
  summary.games = static_cast<int>(games.size());
  long long solvedAttempts = 0, progressSum = 0;
  for (const GameStats& game : games) {
    progressSum += game.bestProgress;
    if (!game.solved) continue;
    ++summary.solved;
    solvedAttempts += game.attempts;
  }
  if (summary.solved > 0)
    summary.meanAttemptsSolved = static_cast<double>(solvedAttempts) / summary.solved;
  if (summary.games > 0)
    summary.meanBestProgress = static_cast<double>(progressSum) / summary.games;
  return summary;
}

std::vector<GameStats> HardestGames(const std::vector<GameStats>& games, std::size_t count) {
  // Works on a copy, so the caller's vector stays in game order.
  std::vector<GameStats> sorted = games;
  const std::size_t kept = std::min(count, sorted.size());
  // Only the first `kept` places are put in order; what follows them is unspecified and is cut off
  // by the resize. A count beyond the number of games returns them all.
  std::partial_sort(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(kept),
                    sorted.end(), Harder);
  sorted.resize(kept);
  return sorted;
}

std::vector<std::string> StatsCsvLines(const std::vector<GameStats>& games) {
  std::vector<std::string> lines;
  lines.reserve(games.size() + 1);
  lines.push_back("spiel,geloest,versuche,bester_fortschritt,zuege_letzter_versuch");
  // The values must follow the header's order: game 7, solved on attempt 3 with progress 52 and
  // 130 last moves, gives "7,1,3,52,130".
  for (const GameStats& game : games)
    lines.push_back(std::to_string(game.number) + "," + (game.solved ? "1" : "0") + "," +
                    std::to_string(game.attempts) + "," + std::to_string(game.bestProgress) + "," +
                    std::to_string(game.lastMoves));
  return lines;
}

}  // namespace zeilade::cli
