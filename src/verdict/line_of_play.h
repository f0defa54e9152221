#pragma once

#include <functional>
#include <vector>

#include "model/board.h"
#include "model/history.h"
#include "solver/solution_search.h"

namespace zeilade {

// The positions of the game's line of play, from the deal (0) to the one on
// screen (the moves played to it), found by carrying the history's moves
// back from the board on screen.
std::vector<Board> LineOfPlay(const Board& current, const History& history);

// The last winnable position of a line whose position `lost` is proven lost.
struct LineEnd {
  int lastWinnable = -1;  // -1: no position of the line was proven winnable
  // False when a position after lastWinnable stayed undecided: a later one
  // may still have been winnable.
  bool exact = true;
};

// A position is winnable whenever the next one on its line is, so the line
// switches from winnable to lost once: bisection finds the switch with a
// search of about log2(lost) positions. `decide` answers for position i;
// undecided is taken as not winnable, so the answer is always a position
// proven winnable.
LineEnd FindLastWinnable(int lost, const std::function<SearchOutcome(int)>& decide);

}  // namespace zeilade
