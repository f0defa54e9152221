#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "model/board.h"
#include "model/card.h"

namespace zeilade {

// A cell as the search addresses it: row 0..7 in the high nibble, column
// 0..15 in the low one (columns 1..14 are the board's, 0 and 15 stay empty),
// so a cell's left neighbour is simply cell - 1.
using SearchCell = std::uint8_t;

// A set of search cells, one bit per cell (row * 16 + column).
struct CellSet {
  std::uint64_t low = 0, high = 0;

  constexpr void Add(SearchCell cell) {
    (cell < 64 ? low : high) |= std::uint64_t{1} << (cell & 63);
  }
  // The set of one cell, without a branch: the search builds it at every
  // move.
  static constexpr CellSet Of(SearchCell cell) {
    const std::uint64_t bit = std::uint64_t{1} << (cell & 63);
    const std::uint64_t inHigh = std::uint64_t{0} - (cell >> 6);
    return {bit & ~inHigh, bit & inHigh};
  }
  constexpr bool Has(SearchCell cell) const {
    return (((cell < 64 ? low : high) >> (cell & 63)) & 1) != 0;
  }
  constexpr bool Empty() const { return (low | high) == 0; }
  friend constexpr CellSet operator&(CellSet a, CellSet b) {
    return {a.low & b.low, a.high & b.high};
  }
  friend constexpr CellSet operator|(CellSet a, CellSet b) {
    return {a.low | b.low, a.high | b.high};
  }
  friend constexpr CellSet operator^(CellSet a, CellSet b) {
    return {a.low ^ b.low, a.high ^ b.high};
  }
  constexpr CellSet Without(CellSet other) const { return {low & ~other.low, high & ~other.high}; }
  friend constexpr bool operator==(CellSet a, CellSet b) = default;
  // Each cell's right neighbour. Nothing carries from the low word to the
  // high one: the last cell of the low word lies in column 15, where no
  // card or gap ever stands.
  constexpr CellSet Right() const { return {low << 1, high << 1}; }
};

constexpr CellSet AceColumnCells() {
  CellSet cells;
  for (int row = 0; row < kRows; ++row) cells.Add(static_cast<SearchCell>(row * 16 + kAceColumn));
  return cells;
}

// 0..3 for the four suits, in the order of kSuitBits: each suit is one bit
// of the card's high nibble, clubs the highest.
inline constexpr int kSuitBits[] = {kClubs, kSpades, kHearts, kDiamonds};
constexpr int SuitIndex(CardCode card) {
  return std::countl_zero(static_cast<std::uint8_t>(SuitOf(card)));
}
static_assert(SuitIndex(MakeCard(kClubs, kAce)) == 0 && SuitIndex(MakeCard(kSpades, kTwo)) == 1 &&
              SuitIndex(MakeCard(kHearts, kTen)) == 2 &&
              SuitIndex(MakeCard(kDiamonds, kKing)) == 3);

// The cells of both copies of each card, [suit index][rank].
using CardCellSets = std::array<std::array<CellSet, kAce + 1>, 4>;

}  // namespace zeilade
