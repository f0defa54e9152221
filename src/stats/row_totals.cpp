#include "stats/row_totals.h"

#include <algorithm>

namespace zeilade::stats {

RowTotals TotalsOf(std::span<const GameRow> rows) {
  RowTotals totals;
  StatisticsSummary& summary = totals.summary;
  std::int64_t wonMoves = 0;
  for (const GameRow& row : rows) {
    ++summary.played;
    if (row.result != GameResult::Won) {
      summary.currentStreak = 0;
      continue;
    }
    ++summary.won;
    wonMoves += row.moves;
    summary.longestStreak = std::max(summary.longestStreak, ++summary.currentStreak);
    totals.fewestMovesWon = std::min(totals.fewestMovesWon.value_or(row.moves), row.moves);
  }
  if (summary.won > 0)
    summary.meanMovesWon = static_cast<double>(wonMoves) / static_cast<double>(summary.won);
  return totals;
}

}  // namespace zeilade::stats
