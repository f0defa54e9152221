/*
 * Checks batch play of numbered games at three levels: running a range, summing up the results,
 * and the stats command that prints them. SmallRun supplies one fixed set of options, so results
 * from different thread counts and from the command line can be compared with each other. The
 * summary and ranking tests use hand-written results instead, whose totals can be worked out on
 * paper.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cli/fixed_clock.h"
#include "cli/game_attempts.h"
#include "cli/stats_run.h"
#include "cli_run.h"
#include "record/temp_folder.h"

namespace zeilade {
namespace {

using testing::RunCli;
using testing::SplitLines;

// The range counts both ends, so 30 to 41 is 12 games. Seed 11 and limit 6 are repeated as
// literals in the tests below and must change together with these.
cli::StatsOptions SmallRun(int jobs) {
  cli::StatsOptions options;
  options.range = {30, 41};
  options.maxAttempts = 6;
  options.seed = 11;
  options.jobs = jobs;
  return options;
}

TEST(StatsRun, EachGameIsItsOwnPlayWhateverTheNumberOfThreads) {
  const auto single = cli::RunStatsGames(SmallRun(1)).games;
  ASSERT_EQ(single.size(), 12u);
  for (const cli::GameStats& stats : single) {
    SCOPED_TRACE(stats.number);
    cli::FixedClock clock;
    GameSession session(clock);
    const auto outcome = cli::PlayGameAttempts(session, stats.number, 11, 6);
    EXPECT_EQ(stats.solved, outcome.solved);
    EXPECT_EQ(stats.attempts, outcome.attempts);
    EXPECT_EQ(stats.bestProgress, outcome.bestProgress);
    EXPECT_EQ(stats.lastMoves, outcome.last.moves);
  }
  EXPECT_EQ(cli::RunStatsGames(SmallRun(3)).games, single);
  // 64 jobs are more than the 12 games, so there cannot be a game for each thread.
  EXPECT_EQ(cli::RunStatsGames(SmallRun(64)).games, single);
}

TEST(StatsRun, ProgressIsReportedUpToTheWholeRange) {
  std::vector<int> seen;
  cli::RunStatsGames(SmallRun(2), [&](int done, int total) {
    EXPECT_EQ(total, 12);
    seen.push_back(done);
  });
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), 12);
  // Equal neighbours pass as sorted, so a count may be reported twice but must not go back.
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

cli::GameStats Stats(int number, bool solved, int attempts, int best) {
  return {static_cast<std::uint16_t>(number), solved, attempts, static_cast<std::uint8_t>(best), 0};
}

TEST(StatsRun, SummaryAndHardestGames) {
  const std::vector<cli::GameStats> games = {
      Stats(1, true, 3, 104),   Stats(2, false, 100, 90), Stats(3, true, 40, 104),
      Stats(4, false, 100, 71), Stats(5, true, 40, 104),  Stats(6, false, 100, 90),
  };
  const cli::StatsSummary summary = cli::Summarise(games);
  EXPECT_EQ(summary.games, 6);
  EXPECT_EQ(summary.solved, 3);
  // Only solved games count: 3 + 40 + 40 attempts over three games.
  EXPECT_DOUBLE_EQ(summary.meanAttemptsSolved, 83.0 / 3);
  EXPECT_DOUBLE_EQ(summary.meanBestProgress, (3 * 104 + 90 + 71 + 90) / 6.0);

  std::vector<int> order;
  for (const auto& game : cli::HardestGames(games, 5)) order.push_back(game.number);
  // Unsolved games come first, the lowest best progress leading (71, then 90 twice), then solved
  // ones by most attempts. Ties keep the lower number first, and the limit of 5 drops game 1 with
  // its 3 attempts.
  EXPECT_EQ(order, (std::vector<int>{4, 2, 6, 3, 5}));
  EXPECT_EQ(cli::HardestGames(games, 50).size(), 6u);
}

class StatsCommand : public testing::TempFolder {};

TEST_F(StatsCommand, ReportsAndWritesOneCsvRowPerGame) {
  const auto run = RunCli(
      {"stats", "30-41", "--versuche", "6", "--seed", "11", "--jobs", "2", "--csv", "games.csv"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const auto games = cli::RunStatsGames(SmallRun(1)).games;
  const cli::StatsSummary summary = cli::Summarise(games);
  const auto lines = SplitLines(run.out);
  ASSERT_GE(lines.size(), 5u);
  // The bracketed tail is taken from the output itself, so only the text before it is really
  // compared.
  EXPECT_EQ(lines[1], "Gelöst: " + std::to_string(summary.solved) + " von 12" +
                          lines[1].substr(lines[1].find(" (")));
  EXPECT_EQ(lines[4], "Schwerste Spiele:");

  const auto csv = SplitLines(ReadBytes("games.csv"));
  ASSERT_EQ(csv.size(), 13u);
  EXPECT_EQ(csv[0], "spiel,geloest,versuche,bester_fortschritt,zuege_letzter_versuch\r");
  const auto& first = games.front();
  EXPECT_EQ(csv[1], "30," + std::string(first.solved ? "1" : "0") + "," +
                        std::to_string(first.attempts) + "," + std::to_string(first.bestProgress) +
                        "," + std::to_string(first.lastMoves) + "\r");
}

TEST_F(StatsCommand, DrawsTheBarOnlyOnATerminal) {
  const auto quiet = RunCli({"stats", "1-2", "--versuche", "1"}, false);
  EXPECT_EQ(quiet.err, "");
  const auto terminal = RunCli({"stats", "1-2", "--versuche", "1"}, true);
  EXPECT_EQ(terminal.status, 0);
  EXPECT_NE(terminal.err.find("] 2/2 Spiele"), std::string::npos) << terminal.err;
  EXPECT_EQ(terminal.out, quiet.out);
}

}  // namespace
}  // namespace zeilade
