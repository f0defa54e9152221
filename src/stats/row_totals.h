#pragma once

#include <optional>
#include <span>

#include "stats/game_row.h"

namespace zeilade::stats {

// The totals of the statistics' overview, counted from the rows themselves,
// for a front end that keeps its rows without the SQLite store.
struct RowTotals {
  StatisticsSummary summary;
  std::optional<int> fewestMovesWon;  // over the won games; none when none
};

// `rows` in the order the games ended, oldest first. Only the result and
// the moves are read; the same totals the store keeps for the same rows.
RowTotals TotalsOf(std::span<const GameRow> rows);

}  // namespace zeilade::stats
