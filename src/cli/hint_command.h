#pragma once

#include <cstdint>
#include <ostream>

#include "model/board.h"
#include "model/game_session.h"

namespace zeilade::cli {

struct HintAnswer {
  bool moved = false;
  PackedCell from = 0;
  PackedCell to = 0;
};

// Sets the generator's state to `seed` and runs the game's hint once on the
// position as it stands; the answer is the move the evaluator chose. With `explanation`, every
// candidate is listed there first, in the order the hint meets them.
HintAnswer PlayOneHint(GameSession& session, std::uint32_t seed, std::ostream* explanation);

}  // namespace zeilade::cli
