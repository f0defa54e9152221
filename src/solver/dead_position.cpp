#include "solver/dead_position.h"

#include <array>
#include <cstdint>

#include "solver/may_reach.h"

namespace zeilade {
namespace {

using Cells = CellSet;

constexpr Cells ColumnCells(int column) {
  Cells cells;
  for (int row = 0; row < kRows; ++row) {
    const int cell = row * 16 + column;
    (cell < 64 ? cells.low : cells.high) |= std::uint64_t{1} << (cell & 63);
  }
  return cells;
}

// Every cell of a board, and per rank the cells of its home column.
constexpr Cells kBoardCells = [] {
  Cells cells;
  for (int column = 1; column <= kColumns; ++column) cells = cells | ColumnCells(column);
  return cells;
}();
constexpr std::array<Cells, kAce + 1> kHomeCells = [] {
  std::array<Cells, kAce + 1> cells{};
  for (int rank = kTwo; rank <= kAce; ++rank) cells[rank] = ColumnCells(HomeColumn(rank));
  return cells;
}();

// Whether the cards on the cells outside mayEmpty break the rule for
// cards that never move.
bool Breached(Cells mayEmpty, Cells cards, Cells outOfHome, const std::array<Cells, 4>& ofSuit) {
  const Cells fixed = cards.Without(mayEmpty);
  if (!(fixed & outOfHome).Empty()) return true;
  std::array<int, 4> rowsOfSuit{};
  for (int row = 0; row < kRows; ++row) {
    const int shift = (row & 3) * 16;
    int owners = 0;
    for (int suit = 0; suit < 4; ++suit) {
      const Cells own = fixed & ofSuit[suit];
      if ((((row < 4 ? own.low : own.high) >> shift) & 0xFFFF) == 0) continue;
      if (++owners > 1 || ++rowsOfSuit[suit] > 2) return true;
    }
  }
  return false;
}

}  // namespace

bool IsDeadPosition(const SearchPosition& position) {
  // Indexed [suit][rank].
  const CardCellSets& now = position.CardSets();
  std::array<Cells, 4> ofSuit{};
  Cells outOfHome;
  const Cells gaps = position.GapSet();
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank = kTwo; rank <= kAce; ++rank) {
      ofSuit[suit] = ofSuit[suit] | now[suit][rank];
      outOfHome = outOfHome | now[suit][rank].Without(kHomeCells[rank]);
    }
  }
  const Cells cards = kBoardCells.Without(gaps);

  // G only grows, and T with it. A card found movable adds its cells to G
  // at once, so the lower ranks of its suit see them in the same sweep:
  // any order of these steps ends in the same least fixpoint, this one in
  // few sweeps.
  constexpr Cells kAceCells = ColumnCells(kAceColumn);
  std::array<std::uint16_t, 4> movable{};  // bit per rank, by suit
  for (Cells mayEmpty = gaps;;) {
    bool grown = false;
    for (int suit = 0; suit < 4; ++suit) {
      // T of the current rank, starting with the ace's.
      Cells reach = mayEmpty & kAceCells;
      for (int rank = kAce;; --rank) {
        if (!reach.Empty() && (movable[suit] >> rank & 1) == 0) {
          movable[suit] = static_cast<std::uint16_t>(movable[suit] | 1u << rank);
          mayEmpty = mayEmpty | now[suit][rank];
          grown = true;
        }
        if (rank == kTwo) break;
        reach = mayEmpty & (now[suit][rank] | reach).Right();
      }
    }
    if (!grown) return Breached(mayEmpty, cards, outOfHome, ofSuit);
    // mayEmpty lies within the fixpoint's G: passing here passes there.
    if (!Breached(mayEmpty, cards, outOfHome, ofSuit)) return false;
  }
}

}  // namespace zeilade
