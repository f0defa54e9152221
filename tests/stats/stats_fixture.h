/*
 * Common ground for the statistics tests: a temporary folder with the path of the database file in
 * it, SQL run directly through SQLite, and ready-made game rows. The direct SQL lets a test
 * prepare or inspect the file without relying on the store it is testing.
 */
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "record/temp_folder.h"
#include "stats/game_row.h"
#include "stats/statistics_location.h"

namespace zeilade::testing {

// Runs SQL on a file with the plain library, past our store: the first
// column of every row, or "error: " and the library's words.
inline std::string StatsSql(const std::filesystem::path& path, const std::string& sql) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  std::string answer;
  char* error = nullptr;
  // The callback captures nothing, as a C function pointer requires, so the answer travels through
  // the void pointer. Values are joined without a separator: rows 1 and 2 give "12".
  sqlite3_exec(
      db, sql.c_str(),
      [](void* out, int, char** values, char**) {
        *static_cast<std::string*>(out) += values[0] ? values[0] : "NULL";
        return 0;
      },
      &answer, &error);
  if (error) {
    // Replaces any rows already collected; the message belongs to SQLite and is released with its
    // own function.
    answer = std::string("error: ") + error;
    sqlite3_free(error);
  }
  sqlite3_close(db);
  return answer;
}

// A private folder for one test's statistics file.
class StatsFolder : public TempFolder {
 protected:
  std::filesystem::path DatabasePath() const { return Folder() / stats::kDatabaseFileName; }

  static std::string Sql(const std::filesystem::path& path, const std::string& sql) {
    return StatsSql(path, sql);
  }
};

inline stats::GameRow Played(std::uint16_t number, stats::GameResult result, int moves,
                             stats::Seconds endedAt = 1'800'000'000) {
  stats::GameRow row;
  row.number = number;
  row.source = stats::GameSource::Chosen;
  row.startedAt = endedAt - 300;
  row.endedAt = endedAt;
  row.result = result;
  row.moves = moves;
  // Derived from the moves, so 180 moves give 18 hints and 9 undos.
  row.hints = moves / 10;
  row.undos = moves / 20;
  row.solutionMoves = 0;
  if (result == stats::GameResult::Won)
    row.record = "Nr. " + std::to_string(number) + "\n1.2 -> 1.1\n";
  return row;
}

inline stats::GameRow Won(std::uint16_t number, int moves) {
  return Played(number, stats::GameResult::Won, moves);
}
inline stats::GameRow Lost(std::uint16_t number, int moves) {
  return Played(number, stats::GameResult::Abandoned, moves);
}

}  // namespace zeilade::testing
