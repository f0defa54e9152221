#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "stats/sqlite_handle.h"

namespace zeilade::stats {

// What kind of trouble the statistics met; the game runs on without them
// whatever the kind.
enum class StatisticsFault {
  CannotOpen,   // no folder, no rights, no such file (read-only opening)
  ReadOnly,     // the file or its folder may not be written
  Damaged,      // not a database, or not ours, or failed its check
  NewerSchema,  // written by a newer version of the game: left as it is
  OlderSchema,  // read-only opening of a file the game has not converted yet
  DiskFull,     // no room left for the file
  Busy,         // another program holds the file longer than we wait
  Failed,       // anything else the disk or the library reported
};

// Why, beyond the fault itself.
enum class StatisticsReason {
  FaultAlone,       // the fault says it all
  System,           // the system's error `systemError`
  RowMismatch,      // an entry does not fit its table (a constraint or a type)
  DatabaseCode,     // any other result of the library, told by `sqliteCode`
  CannotMoveAside,  // a damaged file could not be moved aside, for `systemError`
  NotOrdinaryFile,  // a device, a pipe or a socket where the file should be
};

// A statistics failure as data: the fault, the database's path and the
// reason. The window and the command line word it for the player; what()
// is a short technical line for logs and test output, never shown.
class StatisticsError : public std::runtime_error {
 public:
  StatisticsError(StatisticsFault fault, std::string path,
                  StatisticsReason reason = StatisticsReason::FaultAlone, int systemError = 0,
                  int sqliteCode = 0);

  StatisticsFault fault() const { return fault_; }
  const std::string& path() const { return path_; }
  StatisticsReason reason() const { return reason_; }
  // The errno behind the reason, or 0.
  int systemError() const { return systemError_; }
  // SQLite's (extended) result code behind the failure, or 0.
  int sqliteCode() const { return sqliteCode_; }
  // True when the file was only to be read (the command line), so nothing
  // "cannot be written".
  bool reading() const { return reading_; }
  StatisticsError& ForReading() {
    reading_ = true;
    return *this;
  }

 private:
  StatisticsFault fault_;
  std::string path_;
  StatisticsReason reason_;
  int systemError_;
  int sqliteCode_;
  bool reading_ = false;
};

// The fault a failed SQLite call stands for.
StatisticsFault FaultOf(const SqliteFailure& failure);

// The error for a failed SQLite call with the database at `path`. The
// faults that are told with a reason (cannot open, read-only, failed) get
// one: the system's error, or the one SQLite's code stands for, or the
// code's own kind.
StatisticsError MakeStatisticsError(const SqliteFailure& failure, std::string_view path);

}  // namespace zeilade::stats
