#pragma once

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

// A row as the page stores it, and the totals of rows the page read back:
// `results` and `moves` of `count` games in the order they ended (a result
// as its GameResult's value).
std::string RowJson(const stats::GameRow& row);
std::string TotalsJson(const int* results, const int* moves, int count);

}  // namespace zeilade::web
