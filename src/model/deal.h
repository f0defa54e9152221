#pragma once

#include <cstdint>

#include "model/board.h"
#include "model/random_generator.h"

namespace zeilade {

// The seed a game number deals from: GameNumber * 32 - 1 in 32 bits.
constexpr std::uint32_t SeedOfGame(std::uint16_t gameNumber) {
  return static_cast<std::uint32_t>(gameNumber) * 32u - 1u;
}

// Shuffles the field of a board in the ordered layout into game gameNumber:
// every field place in turn, column by column, is exchanged with a place
// drawn from the whole field (column drawn first, then row). Not a textbook
// shuffle, but saved records depend on exactly this sequence.
void ShuffleField(Board& board, RandomGenerator& random, std::uint16_t gameNumber);

}  // namespace zeilade
