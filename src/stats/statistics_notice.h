#pragma once

#include <cstdint>
#include <filesystem>
#include <variant>

#include "stats/statistics_error.h"
#include "stats/statistics_store.h"

namespace zeilade::stats {

// The statistics stopped because of `error`; the games played meanwhile
// are kept in memory and written once the fault is gone.
struct StatisticsStopped {
  StatisticsError error;
};

// A damaged file now lies at `movedTo`, and a new one took its place.
struct DamagedFileMovedAside {
  std::filesystem::path movedTo;
};

// The fault is gone: the statistics are written again, the games kept
// meanwhile among them.
struct StatisticsResumed {
  std::int64_t gamesWritten = 0;
};

// The dialog could not read the file (`error`); the writing goes on.
struct StatisticsUnreadable {
  StatisticsError error;
};

// Rows of the file that could not be read were left out.
struct RowsSkipped {
  SkippedRows rows;
};

// What the player is told once about the statistics; the window and the
// command line word it.
using StatisticsNotice = std::variant<StatisticsStopped, DamagedFileMovedAside, StatisticsResumed,
                                      StatisticsUnreadable, RowsSkipped>;

}  // namespace zeilade::stats
