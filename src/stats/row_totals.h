#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "stats/game_row.h"

namespace zeilade::stats {

// The totals of the statistics' overview, counted from the rows themselves,
// for a front end that keeps its rows without the SQLite store.
struct RowTotals {
  StatisticsSummary summary;
  std::optional<int> fewestMovesWon;  // over the won games; none when none
  HelpAndDayTotals helpAndDays;
};

// `rows` in the order the games ended, oldest first. Only the result, the
// moves, the help, the source and the day are read; the same totals the
// store keeps for the same rows.
RowTotals TotalsOf(std::span<const GameRow> rows);

// The runs of `wonDays` (days on which the day's game was won, in any order,
// a day any number of times).
DayStreaks DayStreaksOf(std::vector<std::int64_t> wonDays);

}  // namespace zeilade::stats
