#pragma once

#include <array>
#include <cstdint>

#include "solver/search_position.h"

namespace zeilade {

// A set of search cells, one bit per cell (row * 16 + column).
struct CellSet {
  std::uint64_t low = 0, high = 0;

  constexpr void Add(SearchCell cell) {
    (cell < 64 ? low : high) |= std::uint64_t{1} << (cell & 63);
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
  constexpr CellSet Without(CellSet other) const { return {low & ~other.low, high & ~other.high}; }
  friend constexpr bool operator==(CellSet a, CellSet b) = default;
  // Each cell's right neighbour.
  constexpr CellSet Right() const { return {low << 1, (high << 1) | (low >> 63)}; }
};

constexpr CellSet AceColumnCells() {
  CellSet cells;
  for (int row = 0; row < kRows; ++row) cells.Add(static_cast<SearchCell>(row * 16 + kAceColumn));
  return cells;
}

// 0..3 for the four suits, in the order of kSuitBits.
inline constexpr int kSuitBits[] = {kClubs, kSpades, kHearts, kDiamonds};
constexpr int SuitIndex(CardCode card) {
  switch (SuitOf(card)) {
    case kClubs:
      return 0;
    case kSpades:
      return 1;
    case kHearts:
      return 2;
    default:
      return 3;
  }
}

// An over-estimate, as a least fixpoint, of what play can ever do from a
// position when no card is ever moved into a cell of `closed`:
//   mayEmpty: the cells that are or may become empty: the gaps, and the
//      cells of the cards that may move;
//   reach[suit][rank]: the cells that card may come to stand on: for an
//      ace, the ace-column cells in mayEmpty; for another card, the cells
//      in mayEmpty right of a cell where a copy of its leader stands or may
//      come to stand; never a cell of `closed`;
//   a card may move when its reach is not empty.
// Every such move makes only facts of the fixpoint true, so by induction
// over any line of play a card whose reach is empty never moves, and a
// card only ever stands where it stands now or on a cell of its reach.
// Both copies of a card share one reach: either copy may be the leader.
//
// The fixpoint is computed in rounds from below: what one round shows
// (a card that may move, a cell a card may reach) holds in the fixpoint
// too, which lets a caller stop at the first such fact it is looking for.
class MayReach {
 public:
  using PerCard = std::array<std::array<CellSet, kAce + 1>, 4>;  // [suit][rank]

  explicit MayReach(const SearchPosition& position);

  // Starts over with the cells of `closed` never entered.
  void Restart(CellSet closed);
  // One round; false once nothing changed, that is at the fixpoint.
  bool Round();
  void Settle() {
    while (Round()) {
    }
  }

  const CellSet& Of(CardCode card) const { return reach_[SuitIndex(card)][RankOf(card)]; }
  const PerCard& Reach() const { return reach_; }
  CellSet Gaps() const { return gaps_; }

 private:
  PerCard now_{};
  PerCard reach_{};
  CellSet gaps_;
  CellSet mayEmpty_;
  CellSet closed_;
};

// The fixpoint itself.
inline MayReach ComputeMayReach(const SearchPosition& position, CellSet closed = {}) {
  MayReach facts(position);
  facts.Restart(closed);
  facts.Settle();
  return facts;
}

}  // namespace zeilade
