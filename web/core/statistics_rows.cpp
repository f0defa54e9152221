/*
 * Carries game rows both ways between the tally and the page's JSON. The calls that can finish a
 * row pass the tally's answer through Keep, which queues it until TakeRowsJson empties the queue.
 * TotalsJson goes the other way: it rebuilds partial rows from the columns the page read back,
 * lets TotalsOf add them up and writes the figures as one object.
 */
#include "web/core/statistics_rows.h"

#include "stats/row_totals.h"
#include "web/core/json_text.h"

namespace zeilade::web {

// The tally can answer a start with a row too, which is queued like that of a win or a leave.
void StatisticsRows::Start(std::uint16_t number, stats::GameSource source, stats::Seconds now) {
  Keep(tally_.Start(number, source, now));
}
void StatisticsRows::Win(std::string record, stats::Seconds now) {
  Keep(tally_.Win(std::move(record), now));
}
void StatisticsRows::Leave(stats::Seconds now) {
  Keep(tally_.Leave(now));
}
// An empty answer means that the call finished no row, and the queue stays as it is.
void StatisticsRows::Keep(std::optional<stats::GameRow> row) {
  if (row) finished_.push_back(std::move(*row));
}

std::string StatisticsRows::TakeRowsJson() {
  std::string json = "[";
  for (std::size_t i = 0; i < finished_.size(); ++i) {
    if (i > 0) json += ',';
    json += RowJson(finished_[i]);
  }
  // Cleared once written, so each row is handed out a single time; a second call with nothing
  // finished in between gives [].
  finished_.clear();
  return json + "]";
}

// The result and the help go out as their enum values, the same numbers TotalsJson compares with
// when the page hands them back. A row without a day says null.
std::string RowJson(const stats::GameRow& row) {
  const auto field = [](const char* name, long long value) {
    return std::string("\"") + name + "\":" + std::to_string(value);
  };
  return "{" + field("number", row.number) + "," + field("source", static_cast<int>(row.source)) +
         "," + field("startedAt", row.startedAt) + "," + field("endedAt", row.endedAt) + "," +
         field("result", static_cast<int>(row.result)) + "," + field("moves", row.moves) + "," +
         field("hints", row.hints) + "," + field("undos", row.undos) + "," +
         field("solutionMoves", row.solutionMoves) + ",\"record\":" + JsonString(row.record) + "," +
         field("help", static_cast<int>(row.help)) +
         ",\"day\":" + (row.day ? std::to_string(*row.day) : "null") + "}";
}

std::string TotalsJson(const RowColumns& columns, int count, int today) {
  std::vector<stats::GameRow> rows(static_cast<std::size_t>(count > 0 ? count : 0));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // An unknown result (a row of a later page) counts as not won, an
    // unknown help as unknown.
    rows[i].result = columns.results[i] == static_cast<int>(stats::GameResult::Won)
                         ? stats::GameResult::Won
                         : stats::GameResult::Abandoned;
    rows[i].moves = columns.moves[i];
    rows[i].help =
        columns.helps[i] == static_cast<int>(stats::GameHelp::None)   ? stats::GameHelp::None
        : columns.helps[i] == static_cast<int>(stats::GameHelp::Used) ? stats::GameHelp::Used
                                                                      : stats::GameHelp::Unknown;
    // For kNoDay the source and the day stay as a fresh row has them, so the row does not count as
    // a day's game.
    if (columns.days[i] != kNoDay) {
      rows[i].source = stats::GameSource::Day;
      rows[i].day = columns.days[i];
    }
  }
  const stats::RowTotals totals = stats::TotalsOf(rows);
  const stats::StatisticsSummary& s = totals.summary;
  const stats::HelpAndDayTotals& h = totals.helpAndDays;
  // Only the current day streak depends on today; the other figures come from the rows alone. A
  // fewest-moves figure that does not exist is written as null, which keeps it apart from zero.
  return "{\"played\":" + std::to_string(s.played) + ",\"won\":" + std::to_string(s.won) +
         ",\"currentStreak\":" + std::to_string(s.currentStreak) +
         ",\"longestStreak\":" + std::to_string(s.longestStreak) +
         ",\"meanMovesWon\":" + std::to_string(s.meanMovesWon) + ",\"fewestMovesWon\":" +
         (totals.fewestMovesWon ? std::to_string(*totals.fewestMovesWon) : "null") +
         ",\"wonUnaided\":" + std::to_string(h.wonUnaided) + ",\"fewestMovesUnaided\":" +
         (h.fewestMovesUnaided ? std::to_string(*h.fewestMovesUnaided) : "null") +
         ",\"dayStreak\":" + std::to_string(h.days.Current(today)) +
         ",\"longestDayStreak\":" + std::to_string(h.days.longest) + "}";
}

}  // namespace zeilade::web
