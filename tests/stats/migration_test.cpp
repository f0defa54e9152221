// A file of the version before help and days were kept, written out as
// that version made it: every game stays, with a meaning that stays true.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stats/row_totals.h"
#include "stats/schema.h"
#include "stats/statistics_store.h"
#include "stats_fixture.h"

namespace zeilade {
namespace {

using stats::GameHelp;
using stats::GameRow;
using stats::GameSource;
using stats::StatisticsStore;

class Migration : public testing::StatsFolder {};

// Versions 1 and 2 as released, with four games: a win, a game left, a win
// with moves of the solution, and a row written past the rules (an unknown
// source), which the lists skip but the file keeps.
constexpr char kVersionTwoFile[] = R"sql(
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
CREATE TABLE best_wins(
  game_number INTEGER PRIMARY KEY,
  game_id INTEGER NOT NULL,
  moves INTEGER NOT NULL
);
CREATE INDEX best_wins_by_moves ON best_wins(moves, game_id);
CREATE TRIGGER games_best_win AFTER INSERT ON games WHEN NEW.result = 'won' BEGIN
  INSERT INTO best_wins(game_number, game_id, moves) VALUES (NEW.game_number, NEW.id, NEW.moves)
    ON CONFLICT(game_number) DO UPDATE SET game_id = excluded.game_id, moves = excluded.moves
    WHERE excluded.moves < best_wins.moves;
END;
INSERT INTO games VALUES (1, 1207, 'file', 100, 200, 'won', 150, 2, 3, 0);
INSERT INTO winning_lines VALUES (1, 'Nr. 1207');
INSERT INTO games VALUES (2, 9, 'clock', 300, 400, 'abandoned', 4, 0, 1, 0);
INSERT INTO games VALUES (3, 17, 'chosen', 500, 600, 'won', 80, 0, 0, 5);
INSERT INTO winning_lines VALUES (3, 'Nr. 17');
PRAGMA ignore_check_constraints = 1;
INSERT INTO games VALUES (4, 5, 'radio', 700, 800, 'abandoned', 7, 0, 0, 0);
PRAGMA application_id = 1514946884;
PRAGMA user_version = 2;
)sql";

TEST_F(Migration, AVersionTwoFileKeepsEveryGameAndItsLinesWithHelpUnknownUnlessShown) {
  ASSERT_EQ(Sql(DatabasePath(), kVersionTwoFile), "wal");
  {
    StatisticsStore store = StatisticsStore::OpenForPlay(Folder());
    const stats::StatisticsOverview overview = store.Overview();
    EXPECT_EQ(overview.summary, (stats::StatisticsSummary{4, 2, 0, 1, 115.0}));
    EXPECT_EQ(overview.skipped.ids, std::vector<std::int64_t>{4}) << "kept, and skipped as before";
    struct Kept {
      std::int64_t id;
      GameSource source;
      GameHelp help;
      std::string record;
      bool operator==(const Kept&) const = default;
    };
    std::vector<Kept> kept;
    for (const GameRow& row : overview.lastGames) {
      kept.push_back({row.id, row.source, row.help, row.record});
      EXPECT_EQ(row.day, std::nullopt);
    }
    // Moves of the solution tell of help; of the others no one knows.
    EXPECT_EQ(kept, (std::vector<Kept>{{3, GameSource::Chosen, GameHelp::Used, "Nr. 17"},
                                       {2, GameSource::Clock, GameHelp::Unknown, ""},
                                       {1, GameSource::File, GameHelp::Unknown, "Nr. 1207"}}));
    EXPECT_EQ(overview.helpAndDays, stats::HelpAndDayTotals{}) << "no earlier win is help-free";
    ASSERT_EQ(overview.bestWins.size(), 2u);
    EXPECT_EQ(overview.bestWins[0].id, 3);

    // The converted file goes on: a day's game won alone counts as both.
    GameRow day = testing::Won(8276, 90);
    day.source = GameSource::Day;
    day.day = 9861;
    day.help = GameHelp::None;
    store.Record(day);
    const stats::HelpAndDayTotals after = store.HelpAndDays();
    EXPECT_EQ(after.wonUnaided, 1);
    EXPECT_EQ(after.fewestMovesUnaided, 90);
    EXPECT_EQ(after.days.longest, 1);
    EXPECT_EQ(after.days.lastDay, 9861);
    EXPECT_EQ(store.Summary().played, 5);
  }
  EXPECT_EQ(Sql(DatabasePath(), "PRAGMA user_version"), std::to_string(stats::kSchemaVersion));
  EXPECT_EQ(Sql(DatabasePath(), "SELECT count(*) FROM winning_lines"), "3");
  EXPECT_EQ(Sql(DatabasePath(), "PRAGMA foreign_key_check"), "");
  EXPECT_EQ(Sql(DatabasePath(), "SELECT source FROM games WHERE id = 4"), "radio");
}

// The rules of the new table hold for what the game writes: a day's game
// has its day, no other game has one, help is one of three words.
TEST_F(Migration, TheNewTableRefusesRowsTheGameNeverWrites) {
  { StatisticsStore::OpenForPlay(Folder()); }
  const std::string insert =
      "INSERT INTO games(game_number, source, started_at, ended_at, result, moves, hints, undos, "
      "solution_moves, help, day) VALUES ";
  struct Case {
    const char* values;
    bool taken;
  };
  const Case cases[] = {
      {"(1, 'day', 0, 1, 'won', 5, 0, 0, 0, 'none', 9861)", true},
      {"(1, 'day', 0, 1, 'won', 5, 0, 0, 0, 'none', NULL)", false},
      {"(1, 'clock', 0, 1, 'won', 5, 0, 0, 0, 'none', 9861)", false},
      {"(1, 'clock', 0, 1, 'won', 5, 0, 0, 0, 'maybe', NULL)", false},
      {"(1, 'clock', 0, 1, 'won', 5, 0, 0, 0, 'unknown', NULL)", true},
  };
  for (const Case& c : cases) {
    const std::string answer = Sql(DatabasePath(), insert + c.values);
    EXPECT_EQ(answer.rfind("error: ", 0) != 0, c.taken) << c.values << ": " << answer;
  }
}

}  // namespace
}  // namespace zeilade
