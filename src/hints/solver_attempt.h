#pragma once

#include <cstdint>

#include "hints/hint_explanation.h"
#include "model/game.h"

namespace zeilade {

struct AttemptResult {
  bool solved = false;
  std::uint8_t progress = 0;  // of the board where the attempt ended
  std::uint16_t moves = 0;    // made by the attempt
};

// One solver attempt on the game as it stands (dealt and seeded by the
// caller): hints until the game is finished, no move is left or the move
// record is full. A failed attempt adds its Progress to SolveProgressSum and
// SolveBest; SolveState is left at 104 (solved) or 99 (failed).
AttemptResult PlayAttempt(Game& game, HintExplainer* explainer = nullptr);

}  // namespace zeilade
