#pragma once

#include <string>
#include <string_view>

#include "model/german_error.h"
#include "stats/sqlite_handle.h"

namespace zeilade::stats {

// What kind of trouble the statistics met; the game runs on without them
// whatever the kind, and the text says what happened in German.
enum class StatisticsFault {
  kCannotOpen,   // no folder, no rights, no such file (read-only opening)
  kReadOnly,     // the file or its folder may not be written
  kDamaged,      // not a database, or not ours, or failed its check
  kNewerSchema,  // written by a newer version of the game: left as it is
  kOlderSchema,  // read-only opening of a file the game has not converted yet
  kDiskFull,     // no room left for the file
  kBusy,         // another program holds the file longer than we wait
  kFailed,       // anything else the disk or the library reported
};

class StatisticsError : public GermanError {
 public:
  StatisticsError(StatisticsFault fault, const std::string& text)
      : GermanError(text), fault_(fault) {}
  StatisticsFault Fault() const { return fault_; }

 private:
  StatisticsFault fault_;
};

// The fault a failed SQLite call stands for.
StatisticsFault FaultOf(const SqliteFailure& failure);

// The German line for a failure with the database at `path`: the file in
// double quotes, what could not be done and the reason.
StatisticsError MakeStatisticsError(const SqliteFailure& failure, std::string_view path);
StatisticsError MakeStatisticsError(StatisticsFault fault, std::string_view path,
                                    std::string_view detail = {});

}  // namespace zeilade::stats
