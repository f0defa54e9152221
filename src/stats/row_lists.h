#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "stats/game_row.h"

namespace zeilade::stats {

// The two lists of the statistics' overview, chosen from the rows
// themselves, for a front end that keeps its rows without the SQLite store:
// each list holds indices into the rows it was chosen from.
struct RowLists {
  // Per game number its win with fewest moves (the earliest of equals),
  // fewest moves first, equals in the order they were won.
  std::vector<std::size_t> bestWins;
  // The last games, newest first.
  std::vector<std::size_t> lastGames;
};

// `rows` in the order the games ended, oldest first; at most `listed` in
// each list. Only the number, the result and the moves are read; the same
// games the store lists for the same rows.
RowLists ListsOf(std::span<const GameRow> rows, std::size_t listed);

}  // namespace zeilade::stats
