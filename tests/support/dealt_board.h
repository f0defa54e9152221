#pragma once

#include <cstdint>

#include "model/board.h"
#include "model/deal.h"
#include "model/layout.h"
#include "model/random_generator.h"

namespace zeilade::testing {

// The board of game `gameNumber` right after its deal, as the game deals it.
inline Board DealtBoard(std::uint16_t gameNumber) {
  Board board;
  WriteOrderedLayout(board);
  RandomGenerator random;
  ShuffleField(board, random, gameNumber);
  return board;
}

}  // namespace zeilade::testing
