/*
 * Picks rows by index in two passes: forward to find each number's best win, the finds then being
 * sorted and cut, and backward for the last games.
 */
#include "stats/row_lists.h"

#include <algorithm>
#include <map>

namespace zeilade::stats {

RowLists ListsOf(std::span<const GameRow> rows, std::size_t listed) {
  RowLists lists;
  // A later win with as many moves does not replace the first one.
  std::map<std::uint16_t, std::size_t> bestOfNumber;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].result != GameResult::Won) continue;
    const auto [place, added] = bestOfNumber.try_emplace(rows[i].number, i);
    if (!added && rows[i].moves < rows[place->second].moves) place->second = i;
  }
  for (const auto& entry : bestOfNumber) lists.bestWins.push_back(entry.second);
  std::sort(lists.bestWins.begin(), lists.bestWins.end(), [&](std::size_t a, std::size_t b) {
    return rows[a].moves != rows[b].moves ? rows[a].moves < rows[b].moves : a < b;
  });
  // Guarded because resize would pad a shorter list with zeros, each pointing at row 0.
  if (lists.bestWins.size() > listed) lists.bestWins.resize(listed);
  // `i` stays one above the index it gives, so the unsigned count ends at 0 without wrapping.
  for (std::size_t i = rows.size(); i > 0 && lists.lastGames.size() < listed; --i)
    lists.lastGames.push_back(i - 1);
  return lists;
}

}  // namespace zeilade::stats
