#pragma once

#include <array>
#include <cstdint>

#include "solver/search_position.h"

namespace zeilade {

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
  // Keeps a reference to the position's places, which must stay as they
  // are while it is used.
  explicit MayReach(const SearchPosition& position)
      : now_(position.CardSets()), gaps_(position.GapSet()) {}

  // Starts over with the cells of `closed` never entered.
  void Restart(CellSet closed);
  // One round; false once nothing changed, that is at the fixpoint.
  bool Round();
  void Settle() {
    while (Round()) {
    }
  }

  const CellSet& Of(CardCode card) const { return reach_[SuitIndex(card)][RankOf(card)]; }
  const CardCellSets& Reach() const { return reach_; }
  CellSet Gaps() const { return gaps_; }

 private:
  const CardCellSets& now_;
  CardCellSets reach_{};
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
