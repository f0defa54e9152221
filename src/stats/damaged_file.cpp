/*
 * Renames a database and its companion files to a free name built from a time stamp.
 * MoveDamagedFileAside first settles the target name, using AnyDatabaseFileExists to reject taken
 * ones, and only then renames, so the files end up under one common stem.
 */
#include "stats/damaged_file.h"

#include <array>
#include <string>
#include <string_view>

namespace zeilade::stats {
namespace {

constexpr std::array<std::string_view, 3> kCompanions = {"-wal", "-shm", "-journal"};

std::string TimeStamp(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char text[32];
  const std::size_t length = std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return std::string(text, length);
}

}  // namespace

bool AnyDatabaseFileExists(const std::filesystem::path& path) {
  std::error_code ignored;
  // symlink_status looks at the link itself, so a dangling link still counts as taken.
  if (std::filesystem::exists(std::filesystem::symlink_status(path, ignored))) return true;
  for (std::string_view tail : kCompanions)
    if (std::filesystem::exists(
            std::filesystem::symlink_status(path.string() + std::string(tail), ignored)))
      return true;
  return false;
}

std::filesystem::path MoveDamagedFileAside(const std::filesystem::path& database,
                                           std::time_t when) {
  const std::string stem = database.stem().string() + "-defekt-" + TimeStamp(when);
  const std::string extension = database.extension().string();
  std::filesystem::path target = database.parent_path() / (stem + extension);
  // All four names must be free, since a POSIX rename silently replaces an existing file. With
  // only x.sqlite-wal in the way, the search still moves on to x-2.sqlite.
  for (int suffix = 2; AnyDatabaseFileExists(target); ++suffix)
    target = database.parent_path() / (stem + "-" + std::to_string(suffix) + extension);

  // Whichever of the four exist move; a log left behind without its
  // database is moved aside by the next opening before any new file is made.
  for (std::string_view tail : std::array<std::string_view, 4>{"", "-wal", "-shm", "-journal"}) {
    const std::filesystem::path from = database.string() + std::string(tail);
    std::error_code missing;
    if (!std::filesystem::exists(std::filesystem::symlink_status(from, missing))) continue;
    // A failure here throws, and files renamed earlier stay renamed.
    std::filesystem::rename(from, target.string() + std::string(tail));
  }
  return target;
}

}  // namespace zeilade::stats
