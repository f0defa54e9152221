#include "solver/dead_position.h"

#include <array>
#include <cstdint>

namespace zeilade {
namespace {

// A set of search cells, one bit per cell (row * 16 + column).
struct Cells {
  std::uint64_t low = 0, high = 0;

  void Add(SearchCell cell) { (cell < 64 ? low : high) |= std::uint64_t{1} << (cell & 63); }
  bool Empty() const { return (low | high) == 0; }
  friend Cells operator&(Cells a, Cells b) { return {a.low & b.low, a.high & b.high}; }
  friend Cells operator|(Cells a, Cells b) { return {a.low | b.low, a.high | b.high}; }
  friend bool operator==(Cells a, Cells b) = default;
  // Each cell's right neighbour.
  Cells Right() const { return {low << 1, (high << 1) | (low >> 63)}; }
};

constexpr Cells AceColumn() {
  Cells cells;
  for (int row = 0; row < kRows; ++row) {
    const int cell = row * 16 + kAceColumn;
    (cell < 64 ? cells.low : cells.high) |= std::uint64_t{1} << (cell & 63);
  }
  return cells;
}

constexpr int kSuitBits[] = {kClubs, kSpades, kHearts, kDiamonds};

}  // namespace

bool IsDeadPosition(const SearchPosition& position) {
  // Indexed [suit][rank].
  std::array<std::array<Cells, kAce + 1>, 4> now{};
  std::array<std::array<Cells, kAce + 1>, 4> reach{};
  Cells gaps;
  for (const SearchCell gap : position.Gaps()) gaps.Add(gap);
  for (int suit = 0; suit < 4; ++suit)
    for (int rank = kTwo; rank <= kAce; ++rank)
      for (const SearchCell cell : position.Places(MakeCard(kSuitBits[suit], rank)))
        now[suit][rank].Add(cell);

  // G only grows from round to round, and T with it; it ends within as
  // many rounds as there are cards.
  constexpr Cells kAceCells = AceColumn();
  for (Cells mayEmpty = gaps;;) {
    Cells next = gaps;
    for (int suit = 0; suit < 4; ++suit) {
      reach[suit][kAce] = mayEmpty & kAceCells;
      for (int rank = kAce - 1; rank >= kTwo; --rank)
        reach[suit][rank] = mayEmpty & (now[suit][rank + 1] | reach[suit][rank + 1]).Right();
      for (int rank = kTwo; rank <= kAce; ++rank)
        if (!reach[suit][rank].Empty()) next = next | now[suit][rank];
    }
    if (next == mayEmpty) break;
    mayEmpty = next;
  }

  std::array<int, kRows> rowSuit{};
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank = kTwo; rank <= kAce; ++rank) {
      if (!reach[suit][rank].Empty()) continue;
      for (const SearchCell cell : position.Places(MakeCard(kSuitBits[suit], rank))) {
        if ((cell & 15) != HomeColumn(rank)) return true;
        int& owner = rowSuit[cell >> 4];
        if (owner != 0 && owner != kSuitBits[suit]) return true;
        owner = kSuitBits[suit];
      }
    }
  }
  std::array<int, 256> rowsOfSuit{};
  for (const int suit : rowSuit)
    if (suit != 0 && ++rowsOfSuit[suit] > 2) return true;
  return false;
}

}  // namespace zeilade
