#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace zeilade::stats {

// A failed SQLite call: the result code (extended), the system's errno
// where the failure came from a file, and SQLite's own English words,
// which are never shown to the player.
struct SqliteFailure {
  int code = 0;
  int systemError = 0;
  std::string detail;

  int PrimaryCode() const { return code & 0xff; }
};

// One prepared statement. Parameters are numbered from 1, columns from 0.
class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql);
  ~Statement();
  Statement(Statement&& other) noexcept;
  Statement& operator=(Statement&&) = delete;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& Bind(int index, std::int64_t value);
  Statement& Bind(int index, std::string_view text);
  // True while a row is there to read; false when done. Throws SqliteFailure.
  bool Step();
  // Ready to run again with new parameters.
  void Reset();

  std::int64_t Integer(int column) const;
  double Real(int column) const;
  bool IsNull(int column) const;
  std::string Text(int column) const;

 private:
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

// One connection to one database file.
class Connection {
 public:
  // flags are SQLite's open flags. Throws SqliteFailure.
  Connection(const std::string& path, int flags);
  ~Connection();
  Connection(Connection&& other) noexcept;
  Connection& operator=(Connection&& other) noexcept;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Runs SQL without results (or ignoring them). Throws SqliteFailure.
  void Execute(std::string_view sql);
  // The first column of the first row as an integer, or as text.
  std::int64_t QueryInteger(std::string_view sql);
  std::string QueryText(std::string_view sql);
  Statement Prepare(std::string_view sql) { return Statement(db_, sql); }

  sqlite3* Handle() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

[[noreturn]] void ThrowSqliteFailure(sqlite3* db, int code);

}  // namespace zeilade::stats
