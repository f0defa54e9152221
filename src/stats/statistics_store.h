#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "stats/game_row.h"
#include "stats/sqlite_handle.h"

namespace zeilade::stats {

// How many games each list of the statistics shows.
inline constexpr std::size_t kListedGames = 20;

// How long a write waits for another program (a second game) to finish its own.
inline constexpr int kWriterBusyMilliseconds = 5000;
// How long the command line waits for a program that holds the file.
inline constexpr int kReaderBusyMilliseconds = 5000;

// Rows that could not be read (an unknown code, a number out of range) are
// left out and named: at most kListedGames of their ids, and how many in all.
struct SkippedRows {
  std::int64_t count = 0;
  std::vector<std::int64_t> ids;  // the first ones met

  void Add(std::int64_t id);
  friend bool operator==(const SkippedRows&, const SkippedRows&) = default;
};

// True when `text` is a record the game could open: a header and at most
// 500 moves that fit the board, no longer than kMostWinningLineBytes. Only
// such a line is kept with a won game.
bool IsOpenableWinningLine(const std::string& text);

// Everything the statistics dialog shows, read in one go.
struct StatisticsOverview {
  StatisticsSummary summary;
  HelpAndDayTotals helpAndDays;
  std::vector<GameRow> bestWins;   // per game number its win with fewest moves, fewest first
  std::vector<GameRow> lastGames;  // newest first
  SkippedRows skipped;             // rows left out of the lists
};

// The player's games in "statistik.sqlite". Every write is one transaction
// in WAL mode with synchronous=FULL: a crash or a kill at any moment leaves
// the file whole with every game whose Record returned. Errors are thrown
// as StatisticsError.
class StatisticsStore {
 public:
  // For the game: makes the folder and the file as needed and brings an
  // older file up to the current schema. A damaged file (not a database,
  // not ours, tables without a version, failing the library's quick check
  // of every page) is moved aside, never deleted, and a new one is made;
  // `movedAside` then holds where the old one lies. A file of a newer game
  // version is left alone (StatisticsFault::NewerSchema), and so is one that
  // is no ordinary file. The quick check reads the whole file: call this
  // off the window's thread.
  static StatisticsStore OpenForPlay(const std::filesystem::path& folder,
                                     std::filesystem::path* movedAside = nullptr,
                                     int busyMilliseconds = kWriterBusyMilliseconds);

  // For the game, when a store in use reported StatisticsFault::Damaged
  // (damage deep in the file is found only where it is read): the file goes
  // aside as above and a new one takes its place. Destroy the old store
  // first. The game then records the game at hand again, into the new file.
  static StatisticsStore ReplaceDamaged(const std::filesystem::path& folder,
                                        std::filesystem::path* movedAside = nullptr,
                                        int busyMilliseconds = kWriterBusyMilliseconds);

  // For looking only: never creates, converts or moves anything. Nothing
  // when the folder holds no database yet.
  static std::optional<StatisticsStore> OpenForReading(
      const std::filesystem::path& folder, int busyMilliseconds = kReaderBusyMilliseconds);

  const std::filesystem::path& Path() const { return path_; }

  // Stores one finished game, and its winning line when that is openable;
  // returns its id.
  std::int64_t Record(const GameRow& row);

  StatisticsSummary Summary();
  // The wins without help and the days' streaks.
  HelpAndDayTotals HelpAndDays();
  // Per game number its won game with the fewest moves (the earliest of
  // equals), fewest moves first, at most `count` numbers.
  std::vector<GameRow> BestWins(std::size_t count);
  // The last `count` games to end, newest first.
  std::vector<GameRow> LastGames(std::size_t count);
  // The summary and both lists from one snapshot of the file.
  StatisticsOverview Overview(std::size_t listed = kListedGames);

  // Every game, oldest first, without its record text.
  void ForEachGame(const std::function<void(const GameRow&)>& visit);

  // The rows the last read left out.
  const SkippedRows& Skipped() const { return skipped_; }

  // Forgets every game, in one transaction.
  void Reset();

 private:
  StatisticsStore(Connection connection, std::filesystem::path path, bool empty);

  template <typename Work>
  auto Guarded(Work work);

  Connection connection_;
  std::filesystem::path path_;
  bool empty_;  // a read-only opening of a file with no tables yet
  SkippedRows skipped_;
};

}  // namespace zeilade::stats
