#include "stats/row_totals.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <vector>

#include "stats/statistics_store.h"
#include "stats_fixture.h"

namespace zeilade {
namespace {

using stats::GameResult;
using stats::GameRow;
using stats::StatisticsStore;

class RowTotals : public testing::StatsFolder {};

// The browser counts its totals from its own rows; on the same rows they
// must be what the store shows the desktop's dialog, runs of wins broken by
// every result but a win, the fewest moves those of the best win.
TEST_F(RowTotals, AgreeWithTheStoresOverviewOnTheSameRows) {
  const GameResult kResults[] = {GameResult::Won, GameResult::Abandoned, GameResult::Unsolvable};
  for (const std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    const auto folder = Folder() / std::to_string(seed);
    StatisticsStore store = StatisticsStore::OpenForPlay(folder);
    std::vector<GameRow> rows;
    // Seed 1 keeps no rows at all; later seeds lean more towards wins, so
    // long runs and a current streak at the end both occur.
    const int count = seed == 1 ? 0 : 60;
    for (int i = 0; i < count; ++i) {
      const GameResult result = random() % (seed + 1) ? GameResult::Won : kResults[random() % 3];
      GameRow row = testing::Played(static_cast<std::uint16_t>(1 + random() % 30), result,
                                    static_cast<int>(random() % 200));
      store.Record(row);
      rows.push_back(row);
      const stats::RowTotals totals = stats::TotalsOf(rows);
      const stats::StatisticsOverview overview = store.Overview();
      ASSERT_EQ(totals.summary, overview.summary) << "after row " << i;
      if (overview.bestWins.empty())
        ASSERT_FALSE(totals.fewestMovesWon);
      else
        ASSERT_EQ(totals.fewestMovesWon, overview.bestWins.front().moves);
    }
    EXPECT_EQ(stats::TotalsOf(rows).summary, store.Overview().summary);
  }
}

// Days in a row on which the day's game was won, from rows in the order
// the games ended: a day counts once, a day not won (lost, or not played)
// ends a run, a win of another source counts for nothing.
TEST(DayStreaks, CountCalendarDaysWonFromTheRows) {
  struct Game {
    std::int64_t day;  // -1: a game of another source, won
    GameResult result;
  };
  struct Case {
    const char* name;
    std::vector<Game> games;
    std::int64_t longest;
    std::int64_t last;
    std::optional<std::int64_t> lastDay;
  };
  constexpr GameResult kW = GameResult::Won;
  constexpr GameResult kA = GameResult::Abandoned;
  const Case cases[] = {
      {"none", {}, 0, 0, std::nullopt},
      {"only lost", {{10, kA}, {11, GameResult::Unsolvable}}, 0, 0, std::nullopt},
      {"a gap", {{10, kW}, {11, kW}, {13, kW}}, 2, 1, 13},
      {"two wins on a day", {{10, kW}, {10, kW}, {11, kW}}, 2, 2, 11},
      {"a lost day", {{10, kW}, {11, kA}, {12, kW}}, 1, 1, 12},
      {"lost, then won that day", {{10, kW}, {11, kA}, {11, kW}, {12, kW}}, 3, 3, 12},
      {"another game won that day", {{10, kW}, {-1, kW}, {12, kW}}, 1, 1, 12},
      {"a day's game finished later", {{11, kW}, {12, kW}, {10, kW}}, 3, 3, 12},
      {"the longest before", {{1, kW}, {2, kW}, {3, kW}, {7, kW}}, 3, 1, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<GameRow> rows;
    for (const Game& game : c.games) {
      GameRow row = testing::Played(1, game.result, 10);
      if (game.day >= 0) {
        row.source = stats::GameSource::Day;
        row.day = game.day;
      }
      rows.push_back(row);
    }
    const stats::DayStreaks streaks = stats::TotalsOf(rows).helpAndDays.days;
    EXPECT_EQ(streaks.longest, c.longest);
    EXPECT_EQ(streaks.last, c.last);
    EXPECT_EQ(streaks.lastDay, c.lastDay);
    // Still going on the day after the last won, over the day after that.
    if (c.lastDay) {
      EXPECT_EQ(streaks.Current(*c.lastDay), c.last);
      EXPECT_EQ(streaks.Current(*c.lastDay + 1), c.last);
      EXPECT_EQ(streaks.Current(*c.lastDay + 2), 0);
    }
  }
}

// The wins without help and the days' streaks agree with the store's too,
// over rows of every help and source, days repeated and out of order.
TEST_F(RowTotals, HelpAndDaysAgreeWithTheStoresOverview) {
  const stats::GameHelp kHelps[] = {stats::GameHelp::None, stats::GameHelp::Used,
                                    stats::GameHelp::Unknown};
  for (const std::uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    StatisticsStore store = StatisticsStore::OpenForPlay(Folder() / std::to_string(seed));
    std::vector<GameRow> rows;
    for (int i = 0; i < 80; ++i) {
      GameRow row = testing::Played(static_cast<std::uint16_t>(1 + random() % 30),
                                    random() % 3 ? GameResult::Won : GameResult::Abandoned,
                                    static_cast<int>(random() % 200));
      row.help = kHelps[random() % 3];
      if (random() % 2) {
        row.source = stats::GameSource::Day;
        row.day = 9000 + static_cast<std::int64_t>(i / 2) - static_cast<std::int64_t>(random() % 3);
      }
      store.Record(row);
      rows.push_back(row);
      ASSERT_EQ(stats::TotalsOf(rows).helpAndDays, store.Overview().helpAndDays) << "row " << i;
    }
  }
}

}  // namespace
}  // namespace zeilade
