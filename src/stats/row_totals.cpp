/*
 * Counts the totals in one pass over the rows, then hands the days won to DayStreaksOf. Streaks of
 * games follow the order of the rows; streaks of days do not, as the days are sorted first.
 */
#include "stats/row_totals.h"

#include <algorithm>

namespace zeilade::stats {

RowTotals TotalsOf(std::span<const GameRow> rows) {
  RowTotals totals;
  StatisticsSummary& summary = totals.summary;
  HelpAndDayTotals& helpAndDays = totals.helpAndDays;
  std::int64_t wonMoves = 0;
  std::vector<std::int64_t> wonDays;
  for (const GameRow& row : rows) {
    ++summary.played;
    if (row.result != GameResult::Won) {
      // The longest streak was already raised at each win, so nothing is lost here.
      summary.currentStreak = 0;
      continue;
    }
    ++summary.won;
    wonMoves += row.moves;
    summary.longestStreak = std::max(summary.longestStreak, ++summary.currentStreak);
    totals.fewestMovesWon = std::min(totals.fewestMovesWon.value_or(row.moves), row.moves);
    if (row.help == GameHelp::None) {
      ++helpAndDays.wonUnaided;
      helpAndDays.fewestMovesUnaided =
          std::min(helpAndDays.fewestMovesUnaided.value_or(row.moves), row.moves);
    }
    if (row.source == GameSource::Day && row.day) wonDays.push_back(*row.day);
  }
  if (summary.won > 0)
    summary.meanMovesWon = static_cast<double>(wonMoves) / static_cast<double>(summary.won);
  helpAndDays.days = DayStreaksOf(std::move(wonDays));
  return totals;
}

DayStreaks DayStreaksOf(std::vector<std::int64_t> wonDays) {
  std::sort(wonDays.begin(), wonDays.end());
  // unique drops only equal neighbours, hence the sort before it; a repeated day left in would
  // restart the run at 1.
  wonDays.erase(std::unique(wonDays.begin(), wonDays.end()), wonDays.end());
  DayStreaks streaks;
  for (const std::int64_t day : wonDays) {
    // Days 5, 6 and 8 take `last` through 1, 2 and 1: the gap at 7 starts a new run.
    streaks.last = streaks.lastDay && *streaks.lastDay == day - 1 ? streaks.last + 1 : 1;
    streaks.lastDay = day;
    streaks.longest = std::max(streaks.longest, streaks.last);
  }
  return streaks;
}

}  // namespace zeilade::stats
