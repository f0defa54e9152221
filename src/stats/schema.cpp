#include "stats/schema.h"

#include <iterator>
#include <string>
#include <string_view>

namespace zeilade::stats {
namespace {

// Step n takes a file from version n - 1 to version n. Steps are never
// changed once released: a player's file may be at any earlier version.
constexpr std::string_view kSteps[] = {
    // Version 1: one row per played game; the winning line of a won game
    // in a table of its own, so the games' rows stay small; the totals and
    // streaks kept up by a trigger in the same transaction as each game,
    // so the summary reads one row however many games there are.
    R"sql(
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
)sql",
    // Version 2: per game number its best win, kept up by a trigger, so the
    // dialog reads 20 rows however many wins there are; filled once from
    // the games. Winning lines longer than any record the game could open
    // are dropped: they came from before lines were checked, and reading
    // them cost the dialog seconds and gigabytes.
    R"sql(
CREATE TABLE best_wins(
  game_number INTEGER PRIMARY KEY,
  game_id INTEGER NOT NULL,
  moves INTEGER NOT NULL
);
CREATE INDEX best_wins_by_moves ON best_wins(moves, game_id);
INSERT INTO best_wins(game_number, game_id, moves)
  SELECT game_number, id, moves FROM (
    SELECT game_number, id, moves,
           row_number() OVER (PARTITION BY game_number ORDER BY moves, id) AS place
    FROM games WHERE result = 'won')
  WHERE place = 1;
CREATE TRIGGER games_best_win AFTER INSERT ON games WHEN NEW.result = 'won' BEGIN
  INSERT INTO best_wins(game_number, game_id, moves) VALUES (NEW.game_number, NEW.id, NEW.moves)
    ON CONFLICT(game_number) DO UPDATE SET game_id = excluded.game_id, moves = excluded.moves
    WHERE excluded.moves < best_wins.moves;
END;
DELETE FROM winning_lines WHERE length(record) > 65536;
)sql",
    // Version 3: the game of the day as a source of its own, with its day
    // (days since 2000-01-01), and whether the player was helped; the games
    // without help counted in the totals. A source's rule cannot be widened
    // in place: the games move to a new table, ids and all, so the winning
    // lines and best wins still point at them. Help was not kept before:
    // a game with moves of the solution was helped, of any other no one
    // knows, so none of the earlier games counts as won without help; nor
    // does a game written without saying (by hand, or by a tool).
    R"sql(
CREATE TABLE games_3(
  id INTEGER PRIMARY KEY,
  game_number INTEGER NOT NULL CHECK (game_number BETWEEN 0 AND 65535),
  source TEXT NOT NULL CHECK (source IN ('clock', 'chosen', 'file', 'day')),
  started_at INTEGER NOT NULL,
  ended_at INTEGER NOT NULL,
  result TEXT NOT NULL CHECK (result IN ('won', 'abandoned', 'unsolvable')),
  moves INTEGER NOT NULL CHECK (moves >= 0),
  hints INTEGER NOT NULL CHECK (hints >= 0),
  undos INTEGER NOT NULL CHECK (undos >= 0),
  solution_moves INTEGER NOT NULL CHECK (solution_moves >= 0),
  help TEXT NOT NULL DEFAULT 'unknown' CHECK (help IN ('none', 'used', 'unknown')),
  day INTEGER CHECK ((source = 'day') = (day IS NOT NULL))
);
INSERT INTO games_3(id, game_number, source, started_at, ended_at, result, moves, hints, undos,
                    solution_moves, help, day)
  SELECT id, game_number, source, started_at, ended_at, result, moves, hints, undos,
         solution_moves, iif(solution_moves > 0, 'used', 'unknown'), NULL
  FROM games ORDER BY id;
DROP TABLE games;
ALTER TABLE games_3 RENAME TO games;
CREATE INDEX games_by_result ON games(result, moves);
CREATE INDEX games_days_won ON games(day) WHERE source = 'day' AND result = 'won';
CREATE TABLE totals_3(
  id INTEGER PRIMARY KEY CHECK (id = 1),
  played INTEGER NOT NULL,
  won INTEGER NOT NULL,
  won_moves INTEGER NOT NULL,
  current_streak INTEGER NOT NULL,
  longest_streak INTEGER NOT NULL,
  won_unaided INTEGER NOT NULL,
  fewest_moves_unaided INTEGER
);
INSERT INTO totals_3
  SELECT 1, played, won, won_moves, current_streak, longest_streak, 0, NULL FROM totals;
INSERT OR IGNORE INTO totals_3 VALUES (1, 0, 0, 0, 0, 0, 0, NULL);
DROP TABLE totals;
ALTER TABLE totals_3 RENAME TO totals;
CREATE TRIGGER games_totals AFTER INSERT ON games BEGIN
  UPDATE totals SET
    played = played + 1,
    won = won + (NEW.result = 'won'),
    won_moves = won_moves + iif(NEW.result = 'won', NEW.moves, 0),
    current_streak = iif(NEW.result = 'won', current_streak + 1, 0),
    longest_streak = max(longest_streak, iif(NEW.result = 'won', current_streak + 1, 0)),
    won_unaided = won_unaided + (NEW.result = 'won' AND NEW.help = 'none'),
    fewest_moves_unaided = iif(NEW.result = 'won' AND NEW.help = 'none',
                               min(coalesce(fewest_moves_unaided, NEW.moves), NEW.moves),
                               fewest_moves_unaided);
END;
CREATE TRIGGER games_best_win AFTER INSERT ON games WHEN NEW.result = 'won' BEGIN
  INSERT INTO best_wins(game_number, game_id, moves) VALUES (NEW.game_number, NEW.id, NEW.moves)
    ON CONFLICT(game_number) DO UPDATE SET game_id = excluded.game_id, moves = excluded.moves
    WHERE excluded.moves < best_wins.moves;
END;
)sql",
};

static_assert(std::size(kSteps) == kSchemaVersion, "one step per version");

}  // namespace

void Migrate(Connection& connection, std::int64_t from) {
  // A row written past a table's rules (which the lists skip) moves to the
  // next version's table as it is, rather than failing the conversion.
  connection.Execute("PRAGMA ignore_check_constraints = ON");
  try {
    for (std::int64_t version = from + 1; version <= kSchemaVersion; ++version)
      connection.Execute(kSteps[version - 1]);
  } catch (...) {
    connection.Execute("PRAGMA ignore_check_constraints = OFF");
    throw;
  }
  connection.Execute("PRAGMA ignore_check_constraints = OFF");
  connection.Execute("PRAGMA application_id = " + std::to_string(kApplicationId) + ";" +
                     "PRAGMA user_version = " + std::to_string(kSchemaVersion) + ";");
}

}  // namespace zeilade::stats
