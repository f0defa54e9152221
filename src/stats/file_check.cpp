#include "stats/file_check.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>
#include <string_view>
#include <system_error>

#include "stats/statistics_error.h"

namespace zeilade::stats {
namespace {

// Throws for a name that is there but is no ordinary file, or cannot be
// looked at. A name that is not there is fine: it is made as a file.
void CheckOne(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    const int error = errno;
    if (error == ENOENT) return;  // missing, or a link to nothing yet
    throw StatisticsError(StatisticsFault::CannotOpen, path, StatisticsReason::System, error);
  }
  if (S_ISREG(info.st_mode)) return;
  if (S_ISDIR(info.st_mode))
    throw StatisticsError(StatisticsFault::CannotOpen, path, StatisticsReason::System, EISDIR);
  throw StatisticsError(StatisticsFault::CannotOpen, path, StatisticsReason::NotOrdinaryFile);
}

bool Exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

}  // namespace

void CheckDatabaseFiles(const std::filesystem::path& database, bool forWriting) {
  CheckOne(database.string());
  // The library keeps its logs beside the file a link leads to.
  std::error_code error;
  std::filesystem::path real = std::filesystem::canonical(database, error);
  if (error) real = database;
  for (std::string_view tail : std::array<std::string_view, 3>{"-wal", "-shm", "-journal"})
    CheckOne(real.string() + std::string(tail));

  const std::string file = real.string();
  const bool there = Exists(file);
  if (!forWriting) {
    if (there && ::access(file.c_str(), R_OK) != 0)
      throw StatisticsError(StatisticsFault::CannotOpen, database.string(),
                            StatisticsReason::System, errno);
    return;
  }
  // The folder takes the logs and, for a new file, the file itself.
  std::filesystem::path folder = real.parent_path();
  if (folder.empty()) folder = ".";
  if (there && ::access(file.c_str(), R_OK | W_OK) != 0)
    throw StatisticsError(StatisticsFault::ReadOnly, database.string(), StatisticsReason::System,
                          errno);
  if (::access(folder.c_str(), W_OK | X_OK) != 0)
    throw StatisticsError(StatisticsFault::ReadOnly, database.string(), StatisticsReason::System,
                          errno);
}

}  // namespace zeilade::stats
