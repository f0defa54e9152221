// The statistics with 100,000 games in the file: recording one more game
// and reading what the statistics dialog shows must each stay under 50 ms;
// and with 1,000,000 games, all of them wins of a few numbers (the worst
// case for the best wins), the dialog's reading too.
//   statistics_bench [--benchmark_filter=...]
// The files are built once in a temporary folder (about half the games won,
// each with a winning line of 100 to 250 moves; the million with short
// lines) and removed at the end.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "stats/statistics_keeper.h"
#include "stats/statistics_location.h"
#include "stats/statistics_store.h"

namespace zeilade::stats {
namespace {

constexpr int kGames = 100'000;

std::string WinningLine(std::uint16_t number, int moves) {
  std::string text = "Nr. " + std::to_string(number) + "\n";
  for (int i = 0; i < moves; ++i) text += "10.2 -> 1.8\n";
  return text;
}

// A folder with a statistics file of `games` games, made once per run; with
// `fewNumbers` every game is a win of one of five numbers. The rows go in
// through one transaction of plain inserts; one Record per game would sync
// for each.
std::filesystem::path MakeFolder(int games, bool fewNumbers) {
  {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "zeilade-statistics-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    { StatisticsStore::OpenForPlay(pattern); }
    sqlite3* db = nullptr;
    sqlite3_open((std::filesystem::path(pattern) / kDatabaseFileName).c_str(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* game = nullptr;
    sqlite3_stmt* line = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO games(game_number, source, started_at, ended_at, result, "
                       "moves, hints, undos, solution_moves) VALUES (?, 'clock', ?, ?, ?, ?, 3, "
                       "2, 0)",
                       -1, &game, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO winning_lines VALUES (?, ?)", -1, &line, nullptr);
    std::mt19937 random(7);
    for (int i = 0; i < games; ++i) {
      const auto number = static_cast<std::uint16_t>(1 + random() % (fewNumbers ? 5 : 9999));
      const bool won = fewNumbers || random() % 2 == 0;
      const int moves = 100 + static_cast<int>(random() % 151);
      sqlite3_bind_int(game, 1, number);
      sqlite3_bind_int64(game, 2, 1'800'000'000 + 600LL * i);
      sqlite3_bind_int64(game, 3, 1'800'000'000 + 600LL * i + 300);
      sqlite3_bind_text(game, 4, won ? "won" : "abandoned", -1, SQLITE_STATIC);
      sqlite3_bind_int(game, 5, moves);
      sqlite3_step(game);
      sqlite3_reset(game);
      if (won) {
        const std::string text = WinningLine(number, fewNumbers ? 1 : moves);
        sqlite3_bind_int64(line, 1, sqlite3_last_insert_rowid(db));
        sqlite3_bind_text(line, 2, text.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(line);
        sqlite3_reset(line);
      }
    }
    sqlite3_finalize(game);
    sqlite3_finalize(line);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return std::filesystem::path(pattern);
  }
}

void RemoveFolders();

const std::filesystem::path& FullFolder() {
  static const std::filesystem::path folder = [] {
    std::atexit(RemoveFolders);
    return MakeFolder(kGames, false);
  }();
  return folder;
}

const std::filesystem::path& MillionFolder() {
  static const std::filesystem::path folder = [] {
    FullFolder();
    return MakeFolder(1'000'000, true);
  }();
  return folder;
}

void RemoveFolders() {
  std::error_code ignored;
  std::filesystem::remove_all(FullFolder(), ignored);
  std::filesystem::remove_all(MillionFolder(), ignored);
}

GameRow WonGame() {
  GameRow row;
  row.number = 1207;
  row.source = GameSource::Chosen;
  row.startedAt = 1'900'000'000;
  row.endedAt = 1'900'000'600;
  row.result = GameResult::Won;
  row.moves = 180;
  row.hints = 4;
  row.record = WinningLine(1207, 180);
  return row;
}

// One finished game into the full file: a transaction synced to the disk.
void BM_RecordGame(benchmark::State& state) {
  StatisticsStore store = StatisticsStore::OpenForPlay(FullFolder());
  const GameRow row = WonGame();
  for (auto _ : state) benchmark::DoNotOptimize(store.Record(row));
}
BENCHMARK(BM_RecordGame)->Unit(benchmark::kMillisecond)->UseRealTime();

// Everything the dialog shows: totals, streaks, best wins, last 20 games.
void BM_DialogOverview(benchmark::State& state) {
  StatisticsStore store = StatisticsStore::OpenForPlay(FullFolder());
  for (auto _ : state) benchmark::DoNotOptimize(store.Overview());
}
BENCHMARK(BM_DialogOverview)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same over 1,000,000 wins of five numbers, read as the window's
// dialog reads it: a connection of its own, opened each time.
void BM_DialogOverviewMillion(benchmark::State& state) {
  MillionFolder();
  for (auto _ : state)
    benchmark::DoNotOptimize(
        StatisticsStore::OpenForReading(MillionFolder(), kDialogBusyMilliseconds)->Overview());
}
BENCHMARK(BM_DialogOverviewMillion)->Unit(benchmark::kMillisecond)->UseRealTime();

// Opening 1,000,000 games for play, with the quick check of every page:
// what the keeper's thread does once at the start, off the window's.
void BM_OpenForPlayMillion(benchmark::State& state) {
  MillionFolder();
  for (auto _ : state) benchmark::DoNotOptimize(StatisticsStore::OpenForPlay(MillionFolder()));
}
BENCHMARK(BM_OpenForPlayMillion)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Opening the file for play, with its quick check, as the game does once at start.
void BM_OpenForPlay(benchmark::State& state) {
  FullFolder();
  for (auto _ : state) benchmark::DoNotOptimize(StatisticsStore::OpenForPlay(FullFolder()));
}
BENCHMARK(BM_OpenForPlay)->Unit(benchmark::kMillisecond)->UseRealTime();

// What "zeilade-cli statistik" does: open read-only and sum up.
void BM_CommandLineTotals(benchmark::State& state) {
  FullFolder();
  for (auto _ : state)
    benchmark::DoNotOptimize(StatisticsStore::OpenForReading(FullFolder())->Summary());
}
BENCHMARK(BM_CommandLineTotals)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace zeilade::stats

BENCHMARK_MAIN();
