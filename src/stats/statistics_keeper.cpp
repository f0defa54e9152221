#include "stats/statistics_keeper.h"

#include <utility>

namespace zeilade::stats {

StatisticsKeeper::StatisticsKeeper(std::filesystem::path folder) : folder_(std::move(folder)) {
  try {
    store_ = StatisticsStore::OpenForPlay(folder_, &notice_);
  } catch (const StatisticsError& error) {
    Stop(error);
  }
}

void StatisticsKeeper::Start(std::uint16_t number, GameSource source, Seconds now) {
  Keep(tally_.Start(number, source, now));
}

void StatisticsKeeper::Move(MoveKind kind, Seconds now) {
  tally_.Move(kind, now);
}

void StatisticsKeeper::Win(std::string record, Seconds now) {
  Keep(tally_.Win(std::move(record), now));
}

void StatisticsKeeper::Leave(Seconds now) {
  Keep(tally_.Leave(now));
}

std::string StatisticsKeeper::TakeNotice() {
  return std::exchange(notice_, std::string());
}

std::optional<StatisticsOverview> StatisticsKeeper::Overview() {
  if (!store_) return std::nullopt;
  try {
    return store_->Overview();
  } catch (const StatisticsError& error) {
    if (error.Fault() == StatisticsFault::kDamaged) {
      try {
        store_.reset();
        store_ = StatisticsStore::ReplaceDamaged(folder_, &notice_);
        return store_->Overview();
      } catch (const StatisticsError& again) {
        Stop(again);
        return std::nullopt;
      }
    }
    Stop(error);
    return std::nullopt;
  }
}

void StatisticsKeeper::Reset() {
  if (!store_) return;
  try {
    store_->Reset();
  } catch (const StatisticsError& error) {
    Stop(error);
  }
}

void StatisticsKeeper::Keep(const std::optional<GameRow>& row) {
  if (!row || !store_) return;
  try {
    store_->Record(*row);
  } catch (const StatisticsError& error) {
    if (error.Fault() != StatisticsFault::kDamaged) return Stop(error);
    try {
      store_.reset();
      store_ = StatisticsStore::ReplaceDamaged(folder_, &notice_);
      store_->Record(*row);
    } catch (const StatisticsError& again) {
      Stop(again);
    }
  }
}

void StatisticsKeeper::Stop(const StatisticsError& error) {
  store_.reset();
  notice_ = "Ohne Statistik: " + std::string(error.what());
}

}  // namespace zeilade::stats
