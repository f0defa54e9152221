#include "solver/may_reach.h"

namespace zeilade {

void MayReach::Restart(CellSet closed) {
  closed_ = closed;
  mayEmpty_ = gaps_;
  // reach_ needs no clearing: every round writes each card's reach anew
  // before anything reads it, and clearing it cost 6 % of the prover.
}

bool MayReach::Round() {
  // mayEmpty only grows, and reach with it; the rounds end within as many
  // as there are cards. A suit sees what the suits before it added in the
  // same round, which saves rounds; the last round changes nothing, so
  // every reach is then that of the final mayEmpty.
  constexpr CellSet kAceCells = AceColumnCells();
  const CellSet before = mayEmpty_;
  for (int suit = 0; suit < 4; ++suit) {
    const CellSet open = mayEmpty_.Without(closed_);
    auto& reach = reach_[suit];
    const auto& now = now_[suit];
    reach[kAce] = open & kAceCells;
    for (int rank = kAce - 1; rank >= kTwo; --rank)
      reach[rank] = open & (now[rank + 1] | reach[rank + 1]).Right();
    for (int rank = kTwo; rank <= kAce; ++rank)
      if (!reach[rank].Empty()) mayEmpty_ = mayEmpty_ | now[rank];
  }
  return !(mayEmpty_ == before);
}

}  // namespace zeilade
