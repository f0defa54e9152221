#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "stats/game_tally.h"
#include "stats/statistics_sink.h"

namespace zeilade::web {

// The page keeps its games' rows itself (in the browser's database): the
// core's tally makes each finished game's row, and the page takes them as
// JSON to store.
class StatisticsRows final : public stats::StatisticsSink {
 public:
  void Start(std::uint16_t number, stats::GameSource source, stats::Seconds now) override;
  void MarkDaily(std::int64_t day) override { tally_.MarkDaily(day); }
  void MarkHelped() override { tally_.MarkHelped(); }
  void Move(stats::MoveKind kind, stats::Seconds now) override { tally_.Move(kind, now); }
  void Undo() override { tally_.Undo(); }
  void JudgeUnsolvable() override { tally_.JudgeUnsolvable(); }
  void Win(std::string record, stats::Seconds now) override;
  void Leave(stats::Seconds now) override;
  std::optional<stats::StatisticsNotice> TakeNotice() override { return std::nullopt; }

  // The rows finished since the last call, oldest first, as a JSON array of
  // objects, and clears them.
  std::string TakeRowsJson();

 private:
  void Keep(std::optional<stats::GameRow> row);

  stats::GameTally tally_;
  std::vector<stats::GameRow> finished_;
};

// What the totals read of the rows the page read back, one array each, in
// the order the games ended: a result as its GameResult's value, the
// moves, the help as its GameHelp's value, and the day of a day's game in
// days since 2000-01-01 (kNoDay for any other game).
struct RowColumns {
  const int* results;
  const int* moves;
  const int* helps;
  const int* days;
};
inline constexpr int kNoDay = std::numeric_limits<int>::min();

// A row as the page stores it, and the totals of `count` rows as the
// statistics show them on `today` (days since 2000-01-01).
std::string RowJson(const stats::GameRow& row);
std::string TotalsJson(const RowColumns& columns, int count, int today);

}  // namespace zeilade::web
