/*
 * Works out the statistics folder from two environment values, falling back from the data folder
 * to one under the home folder, or under the root without a home.
 */
#include "stats/statistics_location.h"

#include <cstdlib>
#include <string>

namespace zeilade::stats {

std::filesystem::path StatisticsFolder(const char* xdgDataHome, const char* home) {
  std::string data = xdgDataHome ? xdgDataHome : "";
  if (data.empty()) {
    const std::string homeFolder = home && *home ? home : "/";
    data = homeFolder + "/.local/share";
  }
  return std::filesystem::path(data).lexically_normal() / "zeilade";
}

std::filesystem::path StatisticsFolderFromEnvironment() {
  return StatisticsFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

}  // namespace zeilade::stats
