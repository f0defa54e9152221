/*
 * Rebuilds game rows from three parallel arrays, has ListsOf choose among them and writes the
 * chosen indices as JSON. Only the number, the result and the moves are filled in.
 */
#include "web/core/statistics_lists.h"

#include <vector>

#include "stats/row_lists.h"
#include "stats/statistics_store.h"

namespace zeilade::web {
namespace {

std::string IndexList(const std::vector<std::size_t>& indices) {
  std::string json = "[";
  for (std::size_t i = 0; i < indices.size(); ++i) {
    if (i > 0) json += ',';
    json += std::to_string(indices[i]);
  }
  return json + "]";
}

}  // namespace

std::string ListsJson(const int* numbers, const int* results, const int* moves, int count) {
  // A negative count gives no rows, and the arrays are then not read; cast directly it would
  // become a huge size.
  std::vector<stats::GameRow> rows(static_cast<std::size_t>(count > 0 ? count : 0));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows[i].number = static_cast<std::uint16_t>(numbers[i]);
    // An unknown result (a row of a later page) counts as not won.
    rows[i].result = results[i] == static_cast<int>(stats::GameResult::Won)
                         ? stats::GameResult::Won
                         : stats::GameResult::Abandoned;
    rows[i].moves = moves[i];
  }
  // The rows stand in the order of the arrays, so an index into them is also the page's index.
  const stats::RowLists lists = stats::ListsOf(rows, stats::kListedGames);
  return "{\"bestWins\":" + IndexList(lists.bestWins) +
         ",\"lastGames\":" + IndexList(lists.lastGames) + "}";
}

}  // namespace zeilade::web
