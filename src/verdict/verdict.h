#pragma once

namespace zeilade {

// What the window says about the position on screen.
enum class VerdictKind {
  Off,        // the player switched the verdict off
  Checking,   // the search runs
  Thinking,   // the first search left it open; the search goes on
  Winnable,   // a solution was found
  Lost,       // proven lost
  Won,        // the board is finished
  Undecided,  // the budget ran out: never shown as lost
};

struct Verdict {
  VerdictKind kind = VerdictKind::Off;
  // Winnable: the moves the solution found still needs.
  int solutionMoves = 0;
  // Lost: not a single move is left.
  bool noMove = false;
  // Lost: whether the line of play has been searched for its last winnable
  // position, and that position as the moves played to reach it (0: the
  // deal); -1 when no position of the line was proven winnable.
  bool lineSearched = false;
  int lastWinnable = -1;
  // False when a position after lastWinnable stayed undecided within the
  // budget: the game may have been winnable a little longer.
  bool lineExact = true;
  // A move was just refused because the record holds no further move.
  bool recordFull = false;

  friend bool operator==(const Verdict&, const Verdict&) = default;
};

}  // namespace zeilade
