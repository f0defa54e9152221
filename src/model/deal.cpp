/*
 * Swaps cards in place, so a repeatable deal needs the same starting layout.
 */
#include "model/deal.h"

#include <utility>

namespace zeilade {

void ShuffleField(Board& board, RandomGenerator& random, std::uint16_t gameNumber) {
  random.seed = SeedOfGame(gameNumber);
  for (int col = kFirstFieldColumn; col <= kColumns; ++col) {
    for (int row = 1; row <= kRows; ++row) {
      // Separate statements fix the draw order; as arguments of one call it would be unspecified.
      const int c = static_cast<int>(random.RandomBelow(13)) + 2;
      const int r = static_cast<int>(random.RandomBelow(8)) + 1;
      std::swap(board.at(col, row), board.at(c, r));
    }
  }
}

}  // namespace zeilade
