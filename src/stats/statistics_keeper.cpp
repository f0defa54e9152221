/*
 * Passes game events to the tally and writes the rows it yields to the store, turning a
 * StatisticsError into a pending notice instead of letting it out. An empty store_ is the stopped
 * state: the tally still runs, but nothing is written. Keep and Overview answer damage by
 * replacing the file and trying once more; another fault, or a failed second try, ends in Stop.
 */
#include "stats/statistics_keeper.h"

#include <utility>

namespace zeilade::stats {

StatisticsKeeper::StatisticsKeeper(std::filesystem::path folder) : folder_(std::move(folder)) {
  try {
    std::filesystem::path movedAside;
    store_ = StatisticsStore::OpenForPlay(folder_, &movedAside);
    if (!movedAside.empty()) notice_ = DamagedFileMovedAside{std::move(movedAside)};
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

std::optional<StatisticsNotice> StatisticsKeeper::TakeNotice() {
  return std::exchange(notice_, std::nullopt);
}

std::optional<StatisticsOverview> StatisticsKeeper::Overview() {
  if (!store_) return std::nullopt;
  try {
    return store_->Overview();
  } catch (const StatisticsError& error) {
    if (error.fault() == StatisticsFault::Damaged) {
      try {
        ReplaceDamaged();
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
    if (error.fault() != StatisticsFault::Damaged) return Stop(error);
    try {
      ReplaceDamaged();
      store_->Record(*row);
    } catch (const StatisticsError& again) {
      Stop(again);
    }
  }
}

void StatisticsKeeper::ReplaceDamaged() {
  // The old store is destroyed before its file is moved. If the replacement throws, store_ stays
  // empty and the caller passes the error to Stop.
  store_.reset();
  std::filesystem::path movedAside;
  store_ = StatisticsStore::ReplaceDamaged(folder_, &movedAside);
  notice_ = DamagedFileMovedAside{std::move(movedAside)};
}

void StatisticsKeeper::Stop(const StatisticsError& error) {
  store_.reset();
  // Overwrites a notice not yet taken: when the retry fails after a move, only the stop is told.
  notice_ = StatisticsStopped{error};
}

}  // namespace zeilade::stats
