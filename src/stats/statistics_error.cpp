#include "stats/statistics_error.h"

#include <sqlite3.h>

#include <cerrno>
#include <utility>

namespace zeilade::stats {
namespace {

std::string_view FaultName(StatisticsFault fault) {
  switch (fault) {
    case StatisticsFault::kCannotOpen:
      return "cannot open";
    case StatisticsFault::kReadOnly:
      return "read-only";
    case StatisticsFault::kDamaged:
      return "damaged";
    case StatisticsFault::kNewerSchema:
      return "newer schema";
    case StatisticsFault::kOlderSchema:
      return "older schema";
    case StatisticsFault::kDiskFull:
      return "disk full";
    case StatisticsFault::kBusy:
      return "busy";
    case StatisticsFault::kFailed:
      break;
  }
  return "failed";
}

std::string TechnicalLine(StatisticsFault fault, const std::string& path, int systemError,
                          int sqliteCode) {
  std::string line = "statistics " + std::string(FaultName(fault)) + ": " + path;
  if (systemError != 0) line += " (errno " + std::to_string(systemError) + ")";
  if (sqliteCode != 0) line += " (SQLite " + std::to_string(sqliteCode) + ")";
  return line;
}

}  // namespace

StatisticsError::StatisticsError(StatisticsFault fault, std::string path, StatisticsReason reason,
                                 int systemError, int sqliteCode)
    : std::runtime_error(TechnicalLine(fault, path, systemError, sqliteCode)),
      fault_(fault),
      path_(std::move(path)),
      reason_(reason),
      systemError_(systemError),
      sqliteCode_(sqliteCode) {}

StatisticsFault FaultOf(const SqliteFailure& failure) {
  switch (failure.PrimaryCode()) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
      return StatisticsFault::kDamaged;
    case SQLITE_FULL:
      return StatisticsFault::kDiskFull;
    case SQLITE_READONLY:
    case SQLITE_PERM:
      return StatisticsFault::kReadOnly;
    case SQLITE_CANTOPEN:
      return failure.systemError == EACCES || failure.systemError == EROFS
                 ? StatisticsFault::kReadOnly
                 : StatisticsFault::kCannotOpen;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return StatisticsFault::kBusy;
    case SQLITE_IOERR:
      return failure.systemError == ENOSPC || failure.systemError == EDQUOT
                 ? StatisticsFault::kDiskFull
                 : StatisticsFault::kFailed;
    default:
      return StatisticsFault::kFailed;
  }
}

StatisticsError MakeStatisticsError(const SqliteFailure& failure, std::string_view path) {
  const StatisticsFault fault = FaultOf(failure);
  const bool saysReason = fault == StatisticsFault::kCannotOpen ||
                          fault == StatisticsFault::kReadOnly || fault == StatisticsFault::kFailed;
  auto error = [&](StatisticsReason reason, int systemError) {
    return StatisticsError(fault, std::string(path), reason, systemError, failure.code);
  };
  if (!saysReason) return error(StatisticsReason::kNone, failure.systemError);
  if (failure.systemError != 0) return error(StatisticsReason::kSystem, failure.systemError);
  // Codes that stand for a system error are told as that error.
  switch (failure.PrimaryCode()) {
    case SQLITE_NOMEM:
      return error(StatisticsReason::kSystem, ENOMEM);
    case SQLITE_READONLY:
    case SQLITE_PERM:
      return error(StatisticsReason::kSystem, EACCES);
    case SQLITE_IOERR:
      return error(StatisticsReason::kSystem, EIO);
    case SQLITE_CONSTRAINT:
    case SQLITE_MISMATCH:
      return error(StatisticsReason::kRowMismatch, 0);
    default:
      return error(StatisticsReason::kDatabaseCode, 0);
  }
}

}  // namespace zeilade::stats
