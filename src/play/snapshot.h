#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "model/cell.h"
#include "model/move_record.h"
#include "stats/game_row.h"

namespace zeilade {

// Everything needed to put a game back where the player left it: its number
// and where that came from (for the game of the day, its day), whether the
// player was helped, every move with the history's cursor, the
// hint's noise, and the keyboard's cursor. The solver run is not part of
// it: while it runs, the player's game is the one it started from, and once
// it ends the game is an ordinary replay again.
struct Snapshot {
  std::uint16_t gameNumber = 0;
  stats::GameSource source = stats::GameSource::Clock;
  std::optional<std::int64_t> day;  // the game of the day's (days since 2000-01-01)
  bool helped = false;              // by the solution's moves or the solver run
  std::uint32_t seed = 0;
  MoveRecord record;  // moves 1..lastMove; moveIndex is the cursor
  std::optional<Cell> keyboardCursor;
  friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

// The text format's version, its first line's number.
inline constexpr int kSnapshotVersion = 1;
// The longest text read as a snapshot: 500 moves take about 6 KB.
inline constexpr std::size_t kSnapshotMaxBytes = std::size_t{1} << 16;

// What was wrong with a snapshot's text.
enum class SnapshotProblem {
  TooLarge,        // more than kSnapshotMaxBytes
  NotASnapshot,    // the first line is not the format's
  UnknownVersion,  // a version this program does not read
  BadLine,         // a line not as the format writes it
  OutOfRange,      // a number beyond what its field holds
  CellOffBoard,    // a move or the keyboard's cursor off the 14 x 8 cells
  Truncated,       // the text ends before "end"
  TrailingText,    // anything after "end"
  MoveNotAllowed,  // a move before the cursor that the rule refuses there
};

// A snapshot that cannot be used: the problem and the line (from 1; 0 for
// the text as a whole). what() is a technical line for logs only.
class SnapshotError : public std::runtime_error {
 public:
  SnapshotError(SnapshotProblem problem, int line);
  SnapshotProblem problem() const { return problem_; }
  int line() const { return line_; }

 private:
  SnapshotProblem problem_;
  int line_;
};

// The snapshot as text: one field per line, one line per move, "end" last.
std::string SnapshotText(const Snapshot& snapshot);
// The snapshot the text holds, exactly as SnapshotText writes it (no blanks
// but single ones between fields, no leading zeros, no carriage returns).
// Throws a SnapshotError. Whether the moves are allowed on the deal is the
// game's to check when it resumes.
Snapshot ParseSnapshot(std::string_view text);

}  // namespace zeilade
