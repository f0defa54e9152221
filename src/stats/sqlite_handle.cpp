/*
 * Wraps SQLite's connection and statement handles in owning, movable types and turns error codes
 * into thrown SqliteFailure values. A Statement is prepared, bound, stepped until Step returns
 * false, and Reset before it is bound again. Connection runs whole scripts through Execute and
 * reads single values through a temporary Statement.
 */
#include "stats/sqlite_handle.h"

#include <sqlite3.h>

#include <utility>

namespace zeilade::stats {

void ThrowSqliteFailure(sqlite3* db, int code) {
  SqliteFailure failure;
  failure.code = code;
  if (db) {
    failure.systemError = sqlite3_system_errno(db);
    failure.detail = sqlite3_errmsg(db);
  } else {
    failure.detail = sqlite3_errstr(code);
  }
  throw failure;
}

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
  // No tail pointer is passed, so only the first statement in the text is compiled. On failure
  // SQLite sets statement_ to null, which leaves nothing to finalize.
  const int code = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()),
                                      SQLITE_PREPARE_PERSISTENT, &statement_, nullptr);
  if (code != SQLITE_OK) ThrowSqliteFailure(db, code);
}

Statement::~Statement() {
  // Finalizing null does nothing, so a moved-from statement is destroyed harmlessly.
  sqlite3_finalize(statement_);
}

Statement::Statement(Statement&& other) noexcept
    : db_(other.db_), statement_(std::exchange(other.statement_, nullptr)) {}

Statement& Statement::Bind(int index, std::int64_t value) {
  const int code = sqlite3_bind_int64(statement_, index, value);
  if (code != SQLITE_OK) ThrowSqliteFailure(db_, code);
  return *this;
}

Statement& Statement::Bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlive this call. Parameter
  // indexes start at 1, while result columns start at 0.
  const int code = sqlite3_bind_text64(statement_, index, text.data(), text.size(),
                                       SQLITE_TRANSIENT, SQLITE_UTF8);
  if (code != SQLITE_OK) ThrowSqliteFailure(db_, code);
  return *this;
}

bool Statement::Step() {
  const int code = sqlite3_step(statement_);
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  // The statement is reset first, so a failed step never holds a read
  // transaction open and the statement can run again.
  sqlite3_reset(statement_);
  ThrowSqliteFailure(db_, code);
}

void Statement::Reset() {
  sqlite3_reset(statement_);
  // sqlite3_reset keeps the bound values; clearing them makes a forgotten Bind read as NULL rather
  // than as the previous run's value.
  sqlite3_clear_bindings(statement_);
}

std::int64_t Statement::Integer(int column) const {
  return sqlite3_column_int64(statement_, column);
}

double Statement::Real(int column) const {
  return sqlite3_column_double(statement_, column);
}

bool Statement::IsNull(int column) const {
  return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

std::string Statement::Text(int column) const {
  const auto* text = sqlite3_column_text(statement_, column);
  // Asked after sqlite3_column_text, which may convert the value and so change its byte count.
  // NULL and empty text both come back as an empty string.
  const int size = sqlite3_column_bytes(statement_, column);
  if (!text) return {};
  return {reinterpret_cast<const char*>(text), static_cast<std::size_t>(size)};
}

Connection::Connection(const std::string& path, int flags) {
  const int code = sqlite3_open_v2(path.c_str(), &db_, flags | SQLITE_OPEN_EXRESCODE, nullptr);
  if (code != SQLITE_OK) {
    SqliteFailure failure;
    failure.code = code;
    failure.systemError = db_ ? sqlite3_system_errno(db_) : 0;
    failure.detail = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    // SQLite may hand back a handle even when opening fails. The destructor won't run after a
    // throw here, so it is closed now, once the error details have been read from it.
    sqlite3_close_v2(db_);
    db_ = nullptr;
    throw failure;
  }
}

Connection::~Connection() {
  sqlite3_close_v2(db_);
}

Connection::Connection(Connection&& other) noexcept : db_(std::exchange(other.db_, nullptr)) {}

Connection& Connection::operator=(Connection&& other) noexcept {
  if (this != &other) {
    sqlite3_close_v2(db_);
    db_ = std::exchange(other.db_, nullptr);
  }
  return *this;
}

void Connection::Execute(std::string_view sql) {
  // One statement after another, so a script of several runs in full.
  const char* rest = sql.data();
  const char* end = sql.data() + sql.size();
  while (rest < end) {
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    int code = sqlite3_prepare_v2(db_, rest, static_cast<int>(end - rest), &statement, &tail);
    if (code != SQLITE_OK) ThrowSqliteFailure(db_, code);
    if (!statement) break;  // only blanks or comments were left
    do code = sqlite3_step(statement);
    while (code == SQLITE_ROW);
    // Finalized before the check, so a failed step does not leak the statement. Statements that
    // ran earlier in the script are undone only if a surrounding transaction is rolled back.
    sqlite3_finalize(statement);
    if (code != SQLITE_DONE) ThrowSqliteFailure(db_, code);
    rest = tail;
  }
}

std::int64_t Connection::QueryInteger(std::string_view sql) {
  Statement statement(db_, sql);
  // No row and a NULL value both give 0.
  return statement.Step() ? statement.Integer(0) : 0;
}

std::string Connection::QueryText(std::string_view sql) {
  Statement statement(db_, sql);
  return statement.Step() ? statement.Text(0) : std::string();
}

}  // namespace zeilade::stats
