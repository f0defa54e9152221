#pragma once

#include <cstdint>

#include "hints/hint_explanation.h"
#include "model/game_session.h"

namespace zeilade {

struct AttemptResult {
  bool solved = false;
  std::uint8_t progress = 0;  // of the position where the attempt ended
  std::uint16_t moves = 0;    // made by the attempt
};

// One solver attempt on the game as it stands (dealt and seeded by the
// caller): hints until the game is finished, no move is left or the history
// is full.
AttemptResult PlayAttempt(GameSession& session, HintExplainer* explainer = nullptr);

}  // namespace zeilade
