/*
 * Turns a failed SQLite call into a StatisticsError that callers can act on by fault and reason.
 * FaultOf sorts the primary result code into a fault, looking at errno where the code alone is
 * ambiguous. MakeStatisticsError starts from that fault and adds a reason, while the full extended
 * code travels along unchanged.
 */
#include "stats/statistics_error.h"

#include <sqlite3.h>

#include <cerrno>
#include <utility>

namespace zeilade::stats {
namespace {

std::string_view FaultName(StatisticsFault fault) {
  switch (fault) {
    case StatisticsFault::CannotOpen:
      return "cannot open";
    case StatisticsFault::ReadOnly:
      return "read-only";
    case StatisticsFault::Damaged:
      return "damaged";
    case StatisticsFault::NewerSchema:
      return "newer schema";
    case StatisticsFault::OlderSchema:
      return "older schema";
    case StatisticsFault::DiskFull:
      return "disk full";
    case StatisticsFault::Busy:
      return "busy";
    case StatisticsFault::Failed:
      break;
  }
  return "failed";
}

// Zero codes are left out: Busy with no errno and SQLite code 5 ends in "(SQLite 5)" and has no
// errno part.
std::string TechnicalLine(StatisticsFault fault, const std::string& path, int systemError,
                          int sqliteCode) {
  std::string line = "statistics " + std::string(FaultName(fault)) + ": " + path;
  if (systemError != 0) line += " (errno " + std::to_string(systemError) + ")";
  if (sqliteCode != 0) line += " (SQLite " + std::to_string(sqliteCode) + ")";
  return line;
}

}  // namespace

// The base class is initialised first, so TechnicalLine reads `path` before it is moved into
// path_.
StatisticsError::StatisticsError(StatisticsFault fault, std::string path, StatisticsReason reason,
                                 int systemError, int sqliteCode)
    : std::runtime_error(TechnicalLine(fault, path, systemError, sqliteCode)),
      fault_(fault),
      path_(std::move(path)),
      reason_(reason),
      systemError_(systemError),
      sqliteCode_(sqliteCode) {}

// Extended codes match through their low byte: 522 & 0xff is 10, SQLITE_IOERR.
StatisticsFault FaultOf(const SqliteFailure& failure) {
  switch (failure.PrimaryCode()) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
      return StatisticsFault::Damaged;
    case SQLITE_FULL:
      return StatisticsFault::DiskFull;
    case SQLITE_READONLY:
    case SQLITE_PERM:
      return StatisticsFault::ReadOnly;
    // Missing rights or a read-only file system count as ReadOnly; a missing file (ENOENT) stays
    // CannotOpen.
    case SQLITE_CANTOPEN:
      return failure.systemError == EACCES || failure.systemError == EROFS
                 ? StatisticsFault::ReadOnly
                 : StatisticsFault::CannotOpen;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return StatisticsFault::Busy;
    // A full disk or a used-up quota can surface as an I/O error instead of SQLITE_FULL, so errno
    // decides.
    case SQLITE_IOERR:
      return failure.systemError == ENOSPC || failure.systemError == EDQUOT
                 ? StatisticsFault::DiskFull
                 : StatisticsFault::Failed;
    default:
      return StatisticsFault::Failed;
  }
}

StatisticsError MakeStatisticsError(const SqliteFailure& failure, std::string_view path) {
  const StatisticsFault fault = FaultOf(failure);
  const bool saysReason = fault == StatisticsFault::CannotOpen ||
                          fault == StatisticsFault::ReadOnly || fault == StatisticsFault::Failed;
  auto error = [&](StatisticsReason reason, int systemError) {
    return StatisticsError(fault, std::string(path), reason, systemError, failure.code);
  };
  if (!saysReason) return error(StatisticsReason::FaultAlone, failure.systemError);
  // A real errno wins over the one inferred from SQLite's code below.
  if (failure.systemError != 0) return error(StatisticsReason::System, failure.systemError);
  // Codes that stand for a system error are told as that error.
  switch (failure.PrimaryCode()) {
    case SQLITE_NOMEM:
      return error(StatisticsReason::System, ENOMEM);
    case SQLITE_READONLY:
    case SQLITE_PERM:
      return error(StatisticsReason::System, EACCES);
    case SQLITE_IOERR:
      return error(StatisticsReason::System, EIO);
    case SQLITE_CONSTRAINT:
    case SQLITE_MISMATCH:
      return error(StatisticsReason::RowMismatch, 0);
    // SQLITE_CANTOPEN without an errno ends here: the fault is CannotOpen and the code is the only
    // detail.
    default:
      return error(StatisticsReason::DatabaseCode, 0);
  }
}

}  // namespace zeilade::stats
