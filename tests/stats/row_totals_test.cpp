#include "stats/row_totals.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace zeilade
