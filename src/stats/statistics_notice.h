#pragma once

#include <filesystem>
#include <variant>

#include "stats/statistics_error.h"

namespace zeilade::stats {

// The statistics stopped for this session because of `error`.
struct StatisticsStopped {
  StatisticsError error;
};

// A damaged file now lies at `movedTo`, and a new one took its place.
struct DamagedFileMovedAside {
  std::filesystem::path movedTo;
};

// What the player is told once about the statistics; the window and the
// command line word it.
using StatisticsNotice = std::variant<StatisticsStopped, DamagedFileMovedAside>;

}  // namespace zeilade::stats
