#include "stats/statistics_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <ctime>
#include <limits>
#include <system_error>
#include <utility>

#include "model/record_errors.h"
#include "model/record_parse.h"
#include "stats/damaged_file.h"
#include "stats/file_check.h"
#include "stats/row_names.h"
#include "stats/row_totals.h"
#include "stats/schema.h"
#include "stats/statistics_error.h"
#include "stats/statistics_location.h"

namespace zeilade::stats {
namespace {

[[noreturn]] void ThrowDamaged(std::string_view why) {
  throw SqliteFailure{SQLITE_CORRUPT, 0, std::string(why)};
}

// What the file says about itself. Reading it is the first thing that
// fails on a file that is no database at all.
struct FileIdentity {
  std::int64_t applicationId = 0;
  std::int64_t version = 0;
  std::int64_t objects = 0;

  bool Blank() const { return applicationId == 0 && version == 0 && objects == 0; }
  bool Ours() const { return applicationId == kApplicationId; }
  // Tables under our id but no version: no game ever wrote that, so there
  // is nothing to convert it from.
  bool Unversioned() const { return version == 0 && objects > 0; }
};

FileIdentity ReadIdentity(Connection& connection) {
  FileIdentity identity;
  identity.applicationId = connection.QueryInteger("PRAGMA application_id");
  identity.version = connection.QueryInteger("PRAGMA user_version");
  identity.objects = connection.QueryInteger("SELECT count(*) FROM sqlite_schema");
  if (!identity.Blank() && !identity.Ours()) ThrowDamaged("another program's database");
  if (identity.Unversioned()) ThrowDamaged("tables without a version");
  return identity;
}

class Transaction {
 public:
  Transaction(Connection& connection, std::string_view begin) : connection_(connection) {
    connection_.Execute(begin);
  }
  ~Transaction() {
    if (open_) sqlite3_exec(connection_.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
  }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void Commit() {
    connection_.Execute("COMMIT");
    open_ = false;
  }

 private:
  Connection& connection_;
  bool open_ = true;
};

// The library's quick check of every page. A row that breaks a rule of
// its table (written past the rules) is no damage: the lists skip it.
bool PagesWhole(Connection& connection) {
  Statement check = connection.Prepare("PRAGMA quick_check(1000)");
  while (check.Step()) {
    const std::string line = check.Text(0);
    if (line == "ok") return true;
    if (line.rfind("CHECK constraint failed", 0) != 0 && line.rfind("NULL value in", 0) != 0)
      return false;
  }
  return true;
}

Connection OpenWritable(const std::filesystem::path& path, int busyMilliseconds) {
  CheckDatabaseFiles(path, true);
  Connection connection(path.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  sqlite3_busy_timeout(connection.Handle(), busyMilliseconds);
  // A file we may not write is opened for reading without a word: ask.
  if (sqlite3_db_readonly(connection.Handle(), "main") == 1)
    throw SqliteFailure{SQLITE_READONLY, EACCES, "read-only file"};
  const FileIdentity identity = ReadIdentity(connection);
  if (identity.version > kSchemaVersion)
    throw StatisticsError(StatisticsFault::NewerSchema, path.string());
  // Every page, before a game is written into a damaged file. It reads the
  // whole file: the window opens it off its own thread.
  if (identity.version > 0 && !PagesWhole(connection)) ThrowDamaged("quick check");
  // WAL: a writer never blocks the dialog's or the command line's readers,
  // and a kill leaves the last commit whole. synchronous=FULL: the log is
  // synced at every commit, so a won game survives a power cut too; one
  // sync per finished game costs nothing the player could notice.
  if (connection.QueryText("PRAGMA journal_mode = WAL") != "wal")
    throw SqliteFailure{SQLITE_CANTOPEN, 0, "no WAL"};
  // Foreign keys only after the conversion, which moves the games to a new
  // table (the setting cannot change inside its transaction).
  connection.Execute("PRAGMA synchronous = FULL; PRAGMA foreign_keys = OFF;");
  if (identity.version < kSchemaVersion) {
    Transaction transaction(connection, "BEGIN IMMEDIATE");
    // Another game may have converted the file while this one waited.
    const std::int64_t version = connection.QueryInteger("PRAGMA user_version");
    try {
      if (version < kSchemaVersion) Migrate(connection, version);
    } catch (const SqliteFailure& failure) {
      // Tables of ours that the steps cannot take: move the file aside
      // rather than fail at every start.
      if (failure.PrimaryCode() == SQLITE_ERROR || failure.PrimaryCode() == SQLITE_CONSTRAINT)
        ThrowDamaged("cannot convert");
      throw;
    }
    transaction.Commit();
  }
  connection.Execute("PRAGMA foreign_keys = ON");
  return connection;
}

// A name that is there in any form, a broken link included. A name that
// cannot be looked at (no rights to the folder) counts as there, so the
// opening that follows names the real reason.
bool Exists(const std::filesystem::path& path) {
  std::error_code error;
  const auto status = std::filesystem::symlink_status(path, error);
  if (error) return error != std::errc::no_such_file_or_directory;
  return std::filesystem::exists(status);
}

// A read-only connection; `immutable` tells SQLite the file cannot change
// while it is open, so it needs no "-shm" beside it.
Connection OpenReadOnly(const std::filesystem::path& path, bool immutable, int busyMilliseconds) {
  std::string uri = "file:";
  for (const char c : path.string()) {
    if (c == '%' || c == '?' || c == '#') {
      constexpr char kHex[] = "0123456789ABCDEF";
      const auto byte = static_cast<unsigned char>(c);
      uri += {'%', kHex[byte >> 4], kHex[byte & 15]};
    } else {
      uri += c;
    }
  }
  if (immutable) uri += "?immutable=1";
  Connection connection(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
  sqlite3_busy_timeout(connection.Handle(), busyMilliseconds);
  return connection;
}

constexpr std::string_view kRowColumns =
    "g.id, g.game_number, g.source, g.started_at, g.ended_at, g.result, g.moves, g.hints, "
    "g.undos, g.solution_moves, g.help, g.day";
// The column after kRowColumns: the winning line, where it is read.
constexpr int kRecordColumn = 12;

bool Counted(std::int64_t value) {
  return value >= 0 && value <= std::numeric_limits<int>::max();
}

// The row, or nothing when one of its fields is not one the game writes.
std::optional<GameRow> ReadRow(const Statement& statement, bool withRecord) {
  const auto source = SourceFromCode(statement.Text(2));
  const auto result = ResultFromCode(statement.Text(5));
  const auto help = HelpFromCode(statement.Text(10));
  const std::int64_t number = statement.Integer(1);
  if (!source || !result || !help || number < 0 || number > 65535) return std::nullopt;
  // A day's game without its day, or a day on another game, is no row the
  // game writes.
  if ((*source == GameSource::Day) == statement.IsNull(11)) return std::nullopt;
  for (int column : {6, 7, 8, 9})
    if (!Counted(statement.Integer(column))) return std::nullopt;
  GameRow row;
  row.id = statement.Integer(0);
  row.number = static_cast<std::uint16_t>(number);
  row.source = *source;
  row.startedAt = statement.Integer(3);
  row.endedAt = statement.Integer(4);
  row.result = *result;
  row.moves = static_cast<int>(statement.Integer(6));
  row.hints = static_cast<int>(statement.Integer(7));
  row.undos = static_cast<int>(statement.Integer(8));
  row.solutionMoves = static_cast<int>(statement.Integer(9));
  row.help = *help;
  if (!statement.IsNull(11)) row.day = statement.Integer(11);
  if (withRecord) row.record = statement.Text(kRecordColumn);
  return row;
}

}  // namespace

void SkippedRows::Add(std::int64_t id) {
  ++count;
  if (ids.size() < kListedGames) ids.push_back(id);
}

bool IsOpenableWinningLine(const std::string& text) {
  if (text.size() > kMostWinningLineBytes) return false;
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  try {
    return ParseRecordLines(lines).has_value();
  } catch (const RecordError&) {
    return false;
  }
}

StatisticsStore::StatisticsStore(Connection connection, std::filesystem::path path, bool empty)
    : connection_(std::move(connection)), path_(std::move(path)), empty_(empty) {}

template <typename Work>
auto StatisticsStore::Guarded(Work work) {
  try {
    return work();
  } catch (const SqliteFailure& failure) {
    throw MakeStatisticsError(failure, path_.string());
  }
}

StatisticsStore StatisticsStore::OpenForPlay(const std::filesystem::path& folder,
                                             std::filesystem::path* movedAside,
                                             int busyMilliseconds) {
  const std::filesystem::path path = folder / kDatabaseFileName;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error)
    throw StatisticsError(StatisticsFault::CannotOpen, path.string(), StatisticsReason::System,
                          error.value());

  // Before anything is moved: a device, a pipe or a folder under one of
  // the names stays where it is and is refused.
  CheckDatabaseFiles(path, true);
  // A log without its database would be applied to the new file: move it away.
  if (Exists(path) || !AnyDatabaseFileExists(path)) {
    try {
      return StatisticsStore(OpenWritable(path, busyMilliseconds), path, false);
    } catch (const SqliteFailure& failure) {
      if (FaultOf(failure) != StatisticsFault::Damaged)
        throw MakeStatisticsError(failure, path.string());
    }
  }
  return ReplaceDamaged(folder, movedAside, busyMilliseconds);
}

StatisticsStore StatisticsStore::ReplaceDamaged(const std::filesystem::path& folder,
                                                std::filesystem::path* movedAside,
                                                int busyMilliseconds) {
  const std::filesystem::path path = folder / kDatabaseFileName;
  std::filesystem::path aside;
  try {
    aside = MoveDamagedFileAside(path, std::time(nullptr));
  } catch (const std::filesystem::filesystem_error& moveError) {
    throw StatisticsError(StatisticsFault::Damaged, path.string(),
                          StatisticsReason::CannotMoveAside, moveError.code().value());
  }
  if (movedAside) *movedAside = aside;
  try {
    return StatisticsStore(OpenWritable(path, busyMilliseconds), path, false);
  } catch (const SqliteFailure& failure) {
    throw MakeStatisticsError(failure, path.string());
  }
}

std::optional<StatisticsStore> StatisticsStore::OpenForReading(const std::filesystem::path& folder,
                                                               int busyMilliseconds) {
  const std::filesystem::path path = folder / kDatabaseFileName;
  if (!Exists(path)) return std::nullopt;
  try {
    CheckDatabaseFiles(path, false);
    Connection connection = OpenReadOnly(path, false, busyMilliseconds);
    FileIdentity identity;
    try {
      identity = ReadIdentity(connection);
    } catch (const SqliteFailure& failure) {
      // A WAL file is read through its "-shm" index, which a reader makes
      // when it is missing. In a folder we may not write to it cannot: with
      // no log there, no game is writing, and the file alone is the truth.
      const int code = failure.PrimaryCode();
      if ((code != SQLITE_CANTOPEN && code != SQLITE_READONLY) || Exists(path.string() + "-wal"))
        throw;
      connection = OpenReadOnly(path, true, busyMilliseconds);
      identity = ReadIdentity(connection);
    }
    if (identity.version > kSchemaVersion)
      throw StatisticsError(StatisticsFault::NewerSchema, path.string());
    if (!identity.Blank() && identity.version < kSchemaVersion)
      throw StatisticsError(StatisticsFault::OlderSchema, path.string());
    return StatisticsStore(std::move(connection), path, identity.Blank() || identity.version == 0);
  } catch (const SqliteFailure& failure) {
    throw MakeStatisticsError(failure, path.string()).ForReading();
  } catch (StatisticsError& error) {
    throw error.ForReading();
  }
}

std::int64_t StatisticsStore::Record(const GameRow& row) {
  return Guarded([&] {
    Transaction transaction(connection_, "BEGIN IMMEDIATE");
    Statement insert = connection_.Prepare(
        "INSERT INTO games(game_number, source, started_at, ended_at, result, moves, hints, "
        "undos, solution_moves, help, day) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, "
        "?11)");
    insert.Bind(1, std::int64_t{row.number})
        .Bind(2, SourceCode(row.source))
        .Bind(3, row.startedAt)
        .Bind(4, row.endedAt)
        .Bind(5, ResultCode(row.result))
        .Bind(6, std::int64_t{row.moves})
        .Bind(7, std::int64_t{row.hints})
        .Bind(8, std::int64_t{row.undos})
        .Bind(9, std::int64_t{row.solutionMoves})
        .Bind(10, HelpCode(row.help));
    // The day goes with the day's game only; the table's rule holds them together.
    if (row.source == GameSource::Day) insert.Bind(11, row.day.value_or(0));
    insert.Step();
    const std::int64_t id = sqlite3_last_insert_rowid(connection_.Handle());
    if (row.result == GameResult::Won && IsOpenableWinningLine(row.record)) {
      Statement line =
          connection_.Prepare("INSERT INTO winning_lines(game_id, record) VALUES (?1, ?2)");
      line.Bind(1, id).Bind(2, row.record).Step();
    }
    transaction.Commit();
    return id;
  });
}

StatisticsSummary StatisticsStore::Summary() {
  if (empty_) return {};
  return Guarded([&] {
    Statement totals = connection_.Prepare(
        "SELECT played, won, won_moves, current_streak, longest_streak FROM totals");
    StatisticsSummary summary;
    if (!totals.Step()) ThrowDamaged("no totals");
    summary.played = totals.Integer(0);
    summary.won = totals.Integer(1);
    if (summary.won > 0)
      summary.meanMovesWon =
          static_cast<double>(totals.Integer(2)) / static_cast<double>(summary.won);
    summary.currentStreak = totals.Integer(3);
    summary.longestStreak = totals.Integer(4);
    return summary;
  });
}

HelpAndDayTotals StatisticsStore::HelpAndDays() {
  if (empty_) return {};
  return Guarded([&] {
    HelpAndDayTotals totals;
    Statement unaided = connection_.Prepare("SELECT won_unaided, fewest_moves_unaided FROM totals");
    if (!unaided.Step()) ThrowDamaged("no totals");
    totals.wonUnaided = unaided.Integer(0);
    if (!unaided.IsNull(1) && Counted(unaided.Integer(1)))
      totals.fewestMovesUnaided = static_cast<int>(unaided.Integer(1));
    // The days won, through their own index: a few thousand in years of
    // play, however many other games. Without the index named, SQLite would
    // rather walk every won game by result.
    Statement days = connection_.Prepare(
        "SELECT DISTINCT day FROM games INDEXED BY games_days_won WHERE source = 'day' AND "
        "result = 'won' AND day IS NOT NULL ORDER BY day");
    std::vector<std::int64_t> won;
    while (days.Step()) won.push_back(days.Integer(0));
    totals.days = DayStreaksOf(std::move(won));
    return totals;
  });
}

std::vector<GameRow> StatisticsStore::BestWins(std::size_t count) {
  skipped_ = {};
  if (empty_) return {};
  return Guarded([&] {
    std::vector<GameRow> rows;
    // One row per game number, kept by a trigger: `count` rows read.
    Statement wins = connection_.Prepare(
        "SELECT " + std::string(kRowColumns) +
        ", w.record FROM best_wins b JOIN games g ON g.id = b.game_id LEFT JOIN winning_lines w "
        "ON w.game_id = g.id ORDER BY b.moves, b.game_id LIMIT ?1");
    wins.Bind(1, static_cast<std::int64_t>(count));
    while (wins.Step()) {
      if (auto row = ReadRow(wins, true))
        rows.push_back(std::move(*row));
      else
        skipped_.Add(wins.Integer(0));
    }
    return rows;
  });
}

std::vector<GameRow> StatisticsStore::LastGames(std::size_t count) {
  if (empty_) return {};
  skipped_ = {};
  return Guarded([&] {
    std::vector<GameRow> rows;
    Statement last =
        connection_.Prepare("SELECT " + std::string(kRowColumns) +
                            ", w.record FROM games g LEFT JOIN winning_lines w ON w.game_id = g.id "
                            "ORDER BY g.id DESC LIMIT ?1");
    last.Bind(1, static_cast<std::int64_t>(count));
    while (last.Step()) {
      if (auto row = ReadRow(last, true))
        rows.push_back(std::move(*row));
      else
        skipped_.Add(last.Integer(0));
    }
    return rows;
  });
}

StatisticsOverview StatisticsStore::Overview(std::size_t listed) {
  if (empty_) return {};
  // One read transaction: a game recorded by another program meanwhile
  // shows in all three parts or in none.
  Guarded([&] { connection_.Execute("BEGIN"); });
  StatisticsOverview overview;
  try {
    overview.summary = Summary();
    overview.helpAndDays = HelpAndDays();
    overview.bestWins = BestWins(listed);
    SkippedRows skipped = skipped_;
    overview.lastGames = LastGames(listed);
    // A row in both lists is named once.
    for (std::int64_t id : skipped_.ids)
      if (std::find(skipped.ids.begin(), skipped.ids.end(), id) == skipped.ids.end())
        skipped.Add(id);
    skipped_ = overview.skipped = skipped;
  } catch (...) {
    sqlite3_exec(connection_.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
  Guarded([&] { connection_.Execute("COMMIT"); });
  return overview;
}

void StatisticsStore::ForEachGame(const std::function<void(const GameRow&)>& visit) {
  skipped_ = {};
  if (empty_) return;
  Guarded([&] {
    Statement all =
        connection_.Prepare("SELECT " + std::string(kRowColumns) + " FROM games g ORDER BY g.id");
    while (all.Step()) {
      if (const auto row = ReadRow(all, false))
        visit(*row);
      else
        skipped_.Add(all.Integer(0));
    }
  });
}

void StatisticsStore::Reset() {
  Guarded([&] {
    Transaction transaction(connection_, "BEGIN IMMEDIATE");
    connection_.Execute(
        "DELETE FROM winning_lines; DELETE FROM best_wins; DELETE FROM games;"
        "UPDATE totals SET played = 0, won = 0, won_moves = 0, current_streak = 0, "
        "longest_streak = 0, won_unaided = 0, fewest_moves_unaided = NULL;");
    transaction.Commit();
  });
}

}  // namespace zeilade::stats
