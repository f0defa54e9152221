/*
 * Exercises the statistics store on real SQLite files: games are recorded and then read back as
 * lists, totals and best wins, often through a second opening so that the file and not memory is
 * tested. Several tests step around the store with plain SQL, to build a file of an earlier or
 * newer version, to damage rows or to look at tables directly. Where a file is compared byte for
 * byte or altered from outside, the store is closed first, which is why some of them live in a
 * block of their own. The last test checks the best wins against a simple walk over the same
 * random games.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "catalogue/statistics_texts.h"
#include "stats/schema.h"
#include "stats/statistics_error.h"
#include "stats/statistics_store.h"
#include "stats_fixture.h"

namespace zeilade {
namespace {

using stats::GameResult;
using stats::GameRow;
using stats::StatisticsStore;
using testing::Lost;
using testing::Won;

class Store : public testing::StatsFolder {};

TEST_F(Store, KeepsEveryFieldOfAGameAndItsWinningLine) {
  // Neither folder exists yet; opening for play has to create both.
  StatisticsStore store = StatisticsStore::OpenForPlay(Folder() / "a" / "b");
  GameRow won = Won(1207, 180);
  won.source = stats::GameSource::File;
  won.solutionMoves = 33;
  // Ends later than the default time of the other game and is recorded after it, so it comes first
  // among the last games.
  GameRow given = testing::Played(7, GameResult::Unsolvable, 12, 1'900'000'000);
  given.source = stats::GameSource::Clock;
  // The store gives out the ids; they are copied back so that whole rows can be compared.
  won.id = store.Record(won);
  given.id = store.Record(given);

  EXPECT_EQ(store.LastGames(5), (std::vector{given, won}));
  // The full table, oldest first, leaves the winning lines out.
  std::vector<GameRow> all;
  store.ForEachGame([&](const GameRow& row) { all.push_back(row); });
  won.record.clear();
  EXPECT_EQ(all, (std::vector{won, given}));
  // A second opening finds them: they are in the file, not in a cache.
  EXPECT_EQ(StatisticsStore::OpenForReading(Folder() / "a" / "b")->Summary().played, 2);
}

struct StreakCase {
  const char* results;  // W won, A abandoned, U unsolvable, in the order they ended
  stats::StatisticsSummary expected;
};

class Streaks : public testing::StatsFolder, public ::testing::WithParamInterface<StreakCase> {};

TEST_P(Streaks, CountWinsInTheOrderTheGamesEnded) {
  StatisticsStore store = StatisticsStore::OpenForPlay(Folder());
  // Each game has ten moves more than the one before, so the mean tells which games were counted.
  // In WAWWWUWW the wins have 100, 120, 130, 140, 160 and 170 moves, 820 in all over six wins.
  int moves = 100;
  for (const char* c = GetParam().results; *c; ++c, moves += 10)
    store.Record(testing::Played(1,
                                 *c == 'W'   ? GameResult::Won
                                 : *c == 'A' ? GameResult::Abandoned
                                             : GameResult::Unsolvable,
                                 moves));
  EXPECT_EQ(store.Summary(), GetParam().expected);
}

// The expected values are games played, games won, current streak, longest streak and mean moves
// of the wins; without a win the mean is 0.
INSTANTIATE_TEST_SUITE_P(
    Results, Streaks,
    ::testing::Values(StreakCase{"", {0, 0, 0, 0, 0.0}}, StreakCase{"A", {1, 0, 0, 0, 0.0}},
                      StreakCase{"W", {1, 1, 1, 1, 100.0}},
                      // the longest run in the middle, the current one at the end
                      StreakCase{"WAWWWUWW", {8, 6, 2, 3, 820.0 / 6}},
                      StreakCase{"WWWWA", {5, 4, 0, 4, 115.0}},
                      StreakCase{"AUWWW", {5, 3, 3, 3, 130.0}}));

TEST_F(Store, BestWinsAreEachNumbersFewestMovesFewestFirst) {
  StatisticsStore store = StatisticsStore::OpenForPlay(Folder());
  // Number 5 is won with 90, 70 and 95 moves and keeps only the 70: a better win replaces the
  // earlier one, a worse one changes nothing.
  const std::int64_t first90 = store.Record(Won(5, 90));
  store.Record(Won(3, 120));
  store.Record(Lost(4, 10));  // fewest moves of all, but not won
  store.Record(Won(5, 70));
  store.Record(Won(8, 90));
  store.Record(Won(6, 90));  // ties go to the earlier game
  store.Record(Won(5, 95));
  std::vector<std::pair<int, int>> numbersAndMoves;
  std::vector<std::int64_t> ids;
  for (const GameRow& row : store.BestWins(3)) {
    numbersAndMoves.emplace_back(row.number, row.moves);
    ids.push_back(row.id);
    // The record made by the helper depends on the number alone, so a win with 0 moves serves for
    // comparison.
    EXPECT_EQ(row.record, Won(row.number, 0).record);
  }
  // 8 and 6 both took 90 moves; 8 was recorded first and so stands before 6, although its number
  // is higher.
  EXPECT_EQ(numbersAndMoves, (std::vector<std::pair<int, int>>{{5, 70}, {8, 90}, {6, 90}}));
  // The second place belongs to number 8, not to the first win of number 5, which had 90 moves as
  // well.
  EXPECT_NE(ids[1], first90);
  // Asking for more than there is gives what there is: numbers 5, 8, 6 and 3, without the lost
  // number 4.
  EXPECT_EQ(store.BestWins(10).size(), 4u);
}

TEST_F(Store, OverviewHoldsTheSummaryAndBothLists) {
  StatisticsStore store = StatisticsStore::OpenForPlay(Folder());
  // Each third game is a loss of number 1, the others are wins of their own number. The last 20
  // are games 30 down to 11; game 30 is a loss and so has number 1, game 11 is a win.
  for (int i = 1; i <= 30; ++i)
    store.Record(i % 3 ? Won(static_cast<std::uint16_t>(i), i) : Lost(1, 1));
  const stats::StatisticsOverview overview = store.Overview(20);
  EXPECT_EQ(overview.summary, store.Summary());
  EXPECT_EQ(overview.lastGames, store.LastGames(20));
  EXPECT_EQ(overview.bestWins, store.BestWins(20));
  EXPECT_EQ(overview.lastGames.size(), 20u);
  EXPECT_EQ(overview.lastGames.front().number, 1);  // game 30, left
  EXPECT_EQ(overview.lastGames.back().number, 11);
}

TEST_F(Store, ResetForgetsEveryGameAndRecordsAfresh) {
  StatisticsStore store = StatisticsStore::OpenForPlay(Folder());
  store.Record(Won(1, 100));
  store.Record(Lost(2, 5));
  store.Reset();
  EXPECT_EQ(store.Summary(), stats::StatisticsSummary{});
  EXPECT_TRUE(store.LastGames(5).empty());
  // Asked of the file directly, because a line left behind without its game would not show in the
  // lists.
  EXPECT_EQ(Sql(DatabasePath(), "SELECT count(*) FROM winning_lines"), "0");
  // The totals must go on counting after a reset, from zero and not from the old values.
  store.Record(Won(3, 80));
  EXPECT_EQ(store.Summary().won, 1);
}

TEST_F(Store, AFileOfVersionOneMadeByHandOpensWithEveryGame) {
  // Written out as the first release made it, not through our schema code,
  // so a change there that would lose a player's games shows here.
  ASSERT_EQ(Sql(DatabasePath(), R"sql(
PRAGMA journal_mode = WAL;
CREATE TABLE games(
  id INTEGER PRIMARY KEY,
  game_number INTEGER NOT NULL CHECK (game_number BETWEEN 0 AND 65535),
  source TEXT NOT NULL CHECK (source IN ('clock', 'chosen', 'file')),
  started_at INTEGER NOT NULL,
  ended_at INTEGER NOT NULL,
  result TEXT NOT NULL CHECK (result IN ('won', 'abandoned', 'unsolvable')),
  moves INTEGER NOT NULL CHECK (moves >= 0),
  hints INTEGER NOT NULL CHECK (hints >= 0),
  undos INTEGER NOT NULL CHECK (undos >= 0),
  solution_moves INTEGER NOT NULL CHECK (solution_moves >= 0)
);
CREATE INDEX games_by_result ON games(result, moves);
CREATE TABLE winning_lines(
  game_id INTEGER PRIMARY KEY REFERENCES games(id) ON DELETE CASCADE,
  record TEXT NOT NULL
);
CREATE TABLE totals(
  id INTEGER PRIMARY KEY CHECK (id = 1),
  played INTEGER NOT NULL,
  won INTEGER NOT NULL,
  won_moves INTEGER NOT NULL,
  current_streak INTEGER NOT NULL,
  longest_streak INTEGER NOT NULL
);
INSERT INTO totals VALUES (1, 0, 0, 0, 0, 0);
CREATE TRIGGER games_totals AFTER INSERT ON games BEGIN
  UPDATE totals SET
    played = played + 1,
    won = won + (NEW.result = 'won'),
    won_moves = won_moves + iif(NEW.result = 'won', NEW.moves, 0),
    current_streak = iif(NEW.result = 'won', current_streak + 1, 0),
    longest_streak = max(longest_streak, iif(NEW.result = 'won', current_streak + 1, 0));
END;
INSERT INTO games VALUES (1, 1207, 'file', 100, 200, 'won', 150, 2, 3, 0);
INSERT INTO winning_lines VALUES (1, 'Nr. 1207');
INSERT INTO games VALUES (2, 9, 'clock', 300, 400, 'abandoned', 4, 0, 1, 0);
INSERT INTO games VALUES (3, 9, 'clock', 500, 600, 'won', 900, 0, 0, 0);
INSERT INTO winning_lines VALUES (3, 'Nr. 9' || printf('%.*c', 100000, 'x'));
PRAGMA application_id = 1514946884;
PRAGMA user_version = 1;
)sql"),
            "wal");
  // Opening for play converts the file; everything below reads the converted one.
  StatisticsStore store = StatisticsStore::OpenForPlay(Folder());
  const std::vector<GameRow> last = store.LastGames(5);
  ASSERT_EQ(last.size(), 3u);
  // The list runs from newest to oldest, so index 2 is the first game inserted.
  EXPECT_EQ(last[2].record, "Nr. 1207");
  EXPECT_EQ(last[2].moves, 150);
  EXPECT_EQ(last[1].result, GameResult::Abandoned);
  // A line no record could be is dropped on conversion, its game kept.
  EXPECT_EQ(last[0].moves, 900);
  EXPECT_EQ(last[0].record, "");
  store.Record(Won(9, 60));
  // Three games from the file and one new one. The wins took 150, 900 and 60 moves, 1110 over
  // three, a mean of 370; the abandoned game broke the first streak, so the two wins after it are
  // both the current and the longest.
  EXPECT_EQ(store.Summary(), (stats::StatisticsSummary{4, 3, 2, 2, 370.0}));
  std::vector<std::pair<int, int>> best;
  for (const GameRow& row : store.BestWins(5)) best.emplace_back(row.number, row.moves);
  // Number 9 came out of the conversion with 900 moves and was then beaten with 60, so the
  // converted table takes part in later comparisons.
  EXPECT_EQ(best, (std::vector<std::pair<int, int>>{{9, 60}, {1207, 150}}));
}

TEST_F(Store, ANewerVersionsFileIsLeftAsItIs) {
  // A version far above the one this code knows, with a table it has no use for.
  Sql(DatabasePath(),
      "PRAGMA application_id = 1514946884; PRAGMA user_version = 99;"
      "CREATE TABLE future(x);");
  const std::string before = ReadBytes(DatabasePath().string());
  // Both ways of opening have to refuse, with the same fault.
  for (const bool forPlay : {true, false}) {
    try {
      if (forPlay)
        StatisticsStore::OpenForPlay(Folder());
      else
        StatisticsStore::OpenForReading(Folder());
      // Reached only when no exception came; it marks the test as failed and lets the loop go on
      // to the other way of opening.
      ADD_FAILURE() << "opened";
    } catch (const stats::StatisticsError& error) {
      EXPECT_EQ(error.fault(), stats::StatisticsFault::NewerSchema);
      EXPECT_NE(catalogue::StatisticsErrorText(error).find("neueren Version"), std::string::npos);
    }
  }
  EXPECT_EQ(ReadBytes(DatabasePath().string()), before);
  // The refusal leaves no journal files and no copy beside the database.
  EXPECT_EQ(Names(), std::vector<std::string>{"statistik.sqlite"});
}

TEST_F(Store, ReadingNeverCreatesOrChangesAnything) {
  // A missing file is no error for a reader: it gets an empty optional, and the folder stays
  // empty.
  EXPECT_FALSE(StatisticsStore::OpenForReading(Folder()).has_value());
  EXPECT_TRUE(Names().empty());
  {
    // The block closes the store before the bytes are taken. Until the last connection closes,
    // SQLite may hold recorded games in the write-ahead log beside the file, and the comparison
    // would start from an incomplete database.
    StatisticsStore store = StatisticsStore::OpenForPlay(Folder());
    store.Record(Won(1, 100));
  }
  const std::string before = ReadBytes(DatabasePath().string());
  auto store = StatisticsStore::OpenForReading(Folder());
  EXPECT_EQ(store->Summary().won, 1);
  // A store opened for reading refuses to write by throwing, so the caller notices that nothing
  // was kept.
  EXPECT_THROW(store->Record(Won(2, 50)), stats::StatisticsError);
  EXPECT_THROW(store->Reset(), stats::StatisticsError);
  // Closed before the comparison, so that anything written on closing would be seen too.
  store.reset();
  EXPECT_EQ(ReadBytes(DatabasePath().string()), before);
}

TEST_F(Store, AnEmptyFileReadsAsNoGamesAndBecomesADatabaseForPlay) {
  // SQLite accepts a file of zero bytes as a database without tables, so the reader has to cope
  // with the tables being absent, and opening for play has to create them.
  WriteBytes(DatabasePath().string(), "");
  EXPECT_EQ(StatisticsStore::OpenForReading(Folder())->Overview().summary.played, 0);
  StatisticsStore store = StatisticsStore::OpenForPlay(Folder());
  store.Record(Won(4, 40));
  EXPECT_EQ(Sql(DatabasePath(), "PRAGMA user_version"), std::to_string(stats::kSchemaVersion));
}

// Rows the game never writes (an unknown code, a number out of range) are
// left out of every list and named, and the file stays in use.
TEST_F(Store, ABadRowIsSkippedAndNamedNotTheFileMovedAside) {
  std::vector<std::int64_t> ids;
  {
    StatisticsStore store = StatisticsStore::OpenForPlay(Folder());
    // The moves equal the number, so the best wins run from 1 to 5 and the last games from 5 to 1,
    // and a gap is easy to place.
    for (int i = 1; i <= 5; ++i) ids.push_back(store.Record(Won(static_cast<std::uint16_t>(i), i)));
  }
  Sql(DatabasePath(),
      "PRAGMA ignore_check_constraints = 1;"
      "UPDATE games SET source = 'radio' WHERE id = " +
          std::to_string(ids[1]) +
          "; UPDATE games SET game_number = 70000 WHERE id = " + std::to_string(ids[3]));
  StatisticsStore store = StatisticsStore::OpenForPlay(Folder());
  const stats::StatisticsOverview overview = store.Overview();
  // Both bad rows are wins that would stand in either list, yet each is counted once.
  EXPECT_EQ(overview.skipped.count, 2);
  EXPECT_EQ(overview.skipped.ids, (std::vector<std::int64_t>{ids[1], ids[3]}));
  std::vector<int> best, last;
  for (const GameRow& row : overview.bestWins) best.push_back(row.number);
  for (const GameRow& row : overview.lastGames) last.push_back(row.number);
  EXPECT_EQ(best, (std::vector<int>{1, 3, 5}));
  EXPECT_EQ(last, (std::vector<int>{5, 3, 1}));
  int all = 0;
  store.ForEachGame([&](const GameRow&) { ++all; });
  EXPECT_EQ(all, 3);
  // The two extra files belong to the write-ahead log while the store is open; no copy of a
  // database moved aside is among them.
  EXPECT_EQ(Names(), (std::vector<std::string>{"statistik.sqlite", "statistik.sqlite-shm",
                                               "statistik.sqlite-wal"}));
}

// A winning line is kept only when it is a record the game could open.
TEST_F(Store, AWinningLineIsKeptOnlyWhenTheGameCouldOpenIt) {
  // A record of the given number of moves: the line with the game's number, then one line for each
  // move.
  auto moves = [](int count) {
    std::string text = "Nr. 1207";
    for (int i = 0; i < count; ++i) text += "\n14.8 -> 14.8";
    return text;
  };
  struct Case {
    std::string record;
    bool kept;
  };
  // The limits from both sides: 500 moves are kept and 501 are not. The others fail by a game
  // number above 65535, by text that is no record, and by 70,000 dashes after three good moves.
  const Case cases[] = {
      {moves(1), true},      {moves(500), true},
      {moves(501), false},   {"Nr. 70000\n1.2 -> 1.1", false},
      {"kein Spiel", false}, {moves(3) + "\n" + std::string(70'000, '-'), false},
  };
  StatisticsStore store = StatisticsStore::OpenForPlay(Folder());
  for (const Case& c : cases) {
    GameRow row = Won(1207, 10);
    row.record = c.record;
    const std::int64_t id = store.Record(row);
    // All these rows end at the same second, so the end time cannot decide which is the last; it
    // has to be the one just recorded.
    EXPECT_EQ(store.LastGames(1).at(0).id, id);
    EXPECT_EQ(store.LastGames(1).at(0).record, c.kept ? c.record : "") << c.record.substr(0, 40);
  }
  EXPECT_EQ(store.Summary().won, 6) << "the games count either way";
}

// Per number its fewest moves, the earlier of equals, fewest first: the
// table the store keeps gives what a walk over every win gives, for any
// games, recorded as they come or converted from a file of version 1.
TEST_F(Store, BestWinsEqualAWalkOverEveryWin) {
  for (const std::uint32_t seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(seed);
    // Each seed starts without a file, or the games of the seed before would be counted in.
    std::filesystem::remove_all(Folder() / "s");
    std::mt19937 random(seed);
    std::vector<GameRow> games;
    {
      // Closed at the end of the block, before plain SQL changes the file and the store opens it
      // again.
      StatisticsStore store = StatisticsStore::OpenForPlay(Folder() / "s");
      for (int i = 0; i < 300; ++i) {
        // With 300 games over 40 numbers and 30 move counts, numbers are won repeatedly and equal
        // counts are common, which puts the rule for ties to the test.
        GameRow row = testing::Played(static_cast<std::uint16_t>(random() % 40),
                                      random() % 3 ? GameResult::Won : GameResult::Abandoned,
                                      static_cast<int>(random() % 30));
        row.id = store.Record(row);
        games.push_back(row);
      }
    }
    // Seeds 2 and 4 test the table filled by the conversion, seeds 1 and 3 the one kept up game by
    // game.
    if (seed % 2 == 0) {
      // Back to version 1, as the first release left it: the converting
      // step fills the table from the games.
      Sql(Folder() / "s" / "statistik.sqlite",
          "DROP TRIGGER games_best_win; DROP TABLE best_wins; PRAGMA user_version = 1;");
    }
    // Looking up a number for the first time enters a null pointer, which the win at hand then
    // replaces. Only strictly fewer moves replace an earlier win, so the earlier of equals stays.
    // The pointers lead into the list of games, which must not grow from here on.
    std::map<int, const GameRow*> bestOf;
    for (const GameRow& row : games)
      if (row.result == GameResult::Won &&
          (!bestOf[row.number] || row.moves < bestOf[row.number]->moves))
        bestOf[row.number] = &row;
    std::vector<const GameRow*> expected;
    for (const auto& [number, row] : bestOf)
      if (row) expected.push_back(row);
    // Ids rise in the order of recording, so among equal moves the earlier game comes first.
    std::sort(expected.begin(), expected.end(), [](const GameRow* a, const GameRow* b) {
      return std::pair(a->moves, a->id) < std::pair(b->moves, b->id);
    });
    // For the even seeds this opening does the conversion.
    StatisticsStore store = StatisticsStore::OpenForPlay(Folder() / "s");
    const std::vector<GameRow> best = store.BestWins(20);
    // Stops the test on a difference in length, so the loop below stays within both lists.
    ASSERT_EQ(best.size(), std::min<std::size_t>(20, expected.size()));
    for (std::size_t i = 0; i < best.size(); ++i) EXPECT_EQ(best[i].id, expected[i]->id) << i;
  }
}

}  // namespace
}  // namespace zeilade
