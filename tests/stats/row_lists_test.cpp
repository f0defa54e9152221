#include "stats/row_lists.h"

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

class RowLists : public testing::StatsFolder {};

// The ids of the rows a list names; a fresh store numbers its rows from 1
// in the order they were recorded.
std::vector<std::int64_t> IdsOf(const std::vector<std::size_t>& indices) {
  std::vector<std::int64_t> ids;
  for (const std::size_t index : indices) ids.push_back(static_cast<std::int64_t>(index) + 1);
  return ids;
}

std::vector<std::int64_t> IdsOf(const std::vector<GameRow>& rows) {
  std::vector<std::int64_t> ids;
  for (const GameRow& row : rows) ids.push_back(row.id);
  return ids;
}

// The browser chooses its dialog's lists from its own rows; on the same rows
// they must be the games the store lists for the desktop's dialog: few game
// numbers and few move counts, so a number is won again with fewer, as
// many and more moves, and equal counts are ordered by when they were won.
TEST_F(RowLists, AgreeWithTheStoresOverviewOnTheSameRows) {
  const GameResult kResults[] = {GameResult::Won, GameResult::Abandoned, GameResult::Unsolvable};
  for (const std::uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    StatisticsStore store = StatisticsStore::OpenForPlay(Folder() / std::to_string(seed));
    std::vector<GameRow> rows;
    for (int i = 0; i < 70; ++i) {
      GameRow row = testing::Played(static_cast<std::uint16_t>(1 + random() % 25),
                                    kResults[random() % 3], static_cast<int>(90 + random() % 12));
      store.Record(row);
      rows.push_back(row);
      const stats::RowLists lists = stats::ListsOf(rows, stats::kListedGames);
      const stats::StatisticsOverview overview = store.Overview();
      ASSERT_EQ(IdsOf(lists.bestWins), IdsOf(overview.bestWins)) << "after row " << i;
      ASSERT_EQ(IdsOf(lists.lastGames), IdsOf(overview.lastGames)) << "after row " << i;
    }
  }
}

TEST_F(RowLists, NoRowsNoLists) {
  const stats::RowLists lists = stats::ListsOf({}, stats::kListedGames);
  EXPECT_TRUE(lists.bestWins.empty());
  EXPECT_TRUE(lists.lastGames.empty());
}

}  // namespace
}  // namespace zeilade
