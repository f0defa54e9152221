#pragma once

#include <cstdint>
#include <ostream>

#include "model/board.h"
#include "model/game.h"

namespace zeilade::cli {

struct HintAnswer {
  bool moved = false;
  PackedCell from = 0;
  PackedCell to = 0;
};

// Sets the generator's state to `seed` and runs the game's hint once on the
// position as it stands. With `explanation`, every candidate is listed there
// first, in the order the hint meets them.
HintAnswer PlayOneHint(Game& game, std::uint32_t seed, std::ostream* explanation);

}  // namespace zeilade::cli
