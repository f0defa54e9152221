#pragma once

#include <span>
#include <vector>

#include "model/board.h"

namespace zeilade {

// One move as the game records it.
struct SolutionMove {
  PackedCell from = 0;
  PackedCell to = 0;

  friend bool operator==(const SolutionMove&, const SolutionMove&) = default;
};

// True when every move is legal by the game's move rule, made one after the
// other from `start`, and the board ends finished.
bool ReplaysToFinished(const Board& start, std::span<const SolutionMove> moves);

// A solution with detours taken out: stretches that come back to a board
// seen before, moves the rest of the solution does not need, and a card
// moved twice where one move reaches the same place. Every step keeps the
// solution replaying to a finished board; the result is never longer.
std::vector<SolutionMove> ShortenSolution(const Board& start, std::vector<SolutionMove> moves);

}  // namespace zeilade
