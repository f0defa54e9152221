#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "stats/game_row.h"

namespace zeilade::stats {

// How a move forward came about.
enum class MoveKind { ByHand, Hint, Solution };

// Follows one game at a time through plain events and hands over the row
// to store when a played game ends. A game counts as played from its first
// move: a deal left untouched leaves no row. Events with no game under way
// (before the first deal, after a win) change nothing.
class GameTally {
 public:
  // A new deal, or the same number dealt afresh. The game under way ends
  // as left for another one; its row comes back when it counted.
  std::optional<GameRow> Start(std::uint16_t number, GameSource source, Seconds now);

  // The game under way is the game of `day`, or was helped (the sink's
  // MarkDaily and MarkHelped).
  void MarkDaily(std::int64_t day);
  void MarkHelped();

  // A move made forward; the first one starts the clock of the game.
  void Move(MoveKind kind, Seconds now);
  // A move taken back. It also takes back a verdict of "no longer
  // solvable": the position before may well be solvable.
  void Undo();
  // The position is known to be lost; no move forward changes that.
  void JudgeUnsolvable();

  // The game is won; `record` is its record text. The row comes back.
  std::optional<GameRow> Win(std::string record, Seconds now);
  // The window closes or the game is otherwise left.
  std::optional<GameRow> Leave(Seconds now);

 private:
  std::optional<GameRow> Finish(GameResult result, Seconds now);

  std::optional<GameRow> game_;  // the game under way, if any
  bool unsolvable_ = false;
  bool helped_ = false;
};

}  // namespace zeilade::stats
