#include "solver/stubborn_moves.h"

#include <utility>

#include "solver/may_reach.h"

namespace zeilade {
namespace {

constexpr CellSet kAceCells = AceColumnCells();
constexpr int kFewestMovesToReduce = 4;

constexpr SearchCell CellAt(int bit) {
  return static_cast<SearchCell>(bit);
}

// The cells an outside move could reach that would break (a) to (c) for the
// gaps of Q; empty when Q meets them. `broken` tells a breach apart from
// "nothing to add".
CellSet Breaches(const SearchPosition& position, const MayReach& facts, CellSet q, bool& broken) {
  CellSet need;
  broken = false;
  const auto demandFixed = [&](CardCode card) {
    const CellSet& reach = facts.Of(card);
    if (!reach.Empty()) {
      need = need | reach;
      broken = true;
    }
  };
  // (c): nothing enters the cell right of either copy of `card`.
  const auto demandNothingRightOf = [&](CardCode card) {
    if (RankOf(card) == kTwo) return;  // a two leads no card
    const CellSet& reach = facts.Of(static_cast<CardCode>(card - 1));
    for (const SearchCell cell : position.Places(card)) {
      if (reach.Has(static_cast<SearchCell>(cell + 1))) {
        need = need | reach;
        broken = true;
      }
    }
  };
  if (!(q & kAceCells).Empty()) {
    for (const int suit : kSuitBits) {
      const CardCode ace = MakeCard(suit, kAce);
      demandFixed(ace);
      demandNothingRightOf(ace);
    }
  }
  for (int half = 0; half < 2; ++half) {
    for (std::uint64_t bits = half == 0 ? q.low : q.high; bits != 0; bits &= bits - 1) {
      const SearchCell gap = CellAt(half * 64 + __builtin_ctzll(bits));
      if ((gap & 15) == kAceColumn) continue;
      const CardCode left = position.At(static_cast<SearchCell>(gap - 1));
      if (left == kEmpty) {
        // Whatever could fill the empty cell on the left.
        for (const auto& suit : facts.Reach()) {
          for (const CellSet& reach : suit) {
            if (reach.Has(static_cast<SearchCell>(gap - 1))) {
              need = need | reach;
              broken = true;
            }
          }
        }
        continue;
      }
      demandFixed(left);
      if (RankOf(left) == kTwo) continue;
      const CardCode fits = static_cast<CardCode>(left - 1);
      demandFixed(fits);
      demandNothingRightOf(fits);
    }
  }
  return need;
}

// The sets Q that closing passed through, each with where its closing
// ended. A pass depends on its Q alone, so a later seed that comes to a Q
// seen before ends where that one did: seeds run into each other's sets
// often enough that looking them up saved 12 % of the rounds (the hard
// positions, 150,000 positions each).
class Closings {
 public:
  const CellSet* Find(CellSet q) const {
    for (int i = 0; i < count_; ++i)
      if (entries_.at[i].q == q) return &entries_.at[i].end;
    return nullptr;
  }
  void Start() { trailBegin_ = count_; }
  // Notes Q as passed through by the closing under way; full, it forgets.
  void Pass(CellSet q) {
    if (count_ < kMost) entries_.at[count_++] = {q, {}};
  }
  // Where the closing under way ends, for every Q it passed through.
  CellSet End(CellSet end) {
    for (int i = trailBegin_; i < count_; ++i) entries_.at[i].end = end;
    return end;
  }

 private:
  // A seed per gap, each growing Q by a gap a pass.
  static constexpr int kMost = kGapCount * kGapCount;
  struct Entry {
    CellSet q, end;
  };
  // Left unset, as only the entries up to count_ are ever read: setting
  // them all cost 1 % of the prover.
  union Entries {
    Entries() {}
    Entry at[kMost];
  } entries_;
  int count_ = 0;
  int trailBegin_ = 0;
};

// Grows Q from `seed` until it meets (a) to (c); empty if only all gaps do.
// Every pass adds a gap, so there are at most eight.
CellSet CloseGaps(const SearchPosition& position, MayReach& facts, CellSet seed,
                  Closings& closings) {
  constexpr CellSet kNone;
  const CellSet gaps = facts.Gaps();
  CellSet q = seed;
  closings.Start();
  for (;;) {
    if (const CellSet* end = closings.Find(q)) return closings.End(*end);
    closings.Pass(q);
    facts.Restart(q);
    CellSet add;
    for (;;) {
      // A breach seen in a round is one of the fixpoint's too: no need to
      // wait for the fixpoint before closing the gaps it reaches.
      const bool changed = facts.Round();
      bool broken = false;
      const CellSet need = Breaches(position, facts, q, broken);
      if (!broken && !changed) return closings.End(q);
      add = (need & gaps).Without(q);
      if (!add.Empty() || changed) {
        if (add.Empty()) continue;
        break;
      }
      // The outside moves that break it go only into cells that outside
      // play empties first: close every gap outside play can reach, which
      // stops it at its source.
      CellSet anyReach;
      for (const auto& suit : facts.Reach())
        for (const CellSet& reach : suit) anyReach = anyReach | reach;
      add = (anyReach & gaps).Without(q);
      if (add.Empty()) return closings.End(kNone);
      break;
    }
    if (!(add & kAceCells).Empty()) add = add | (gaps & kAceCells);
    q = q | add;
    if (q == gaps) return closings.End(kNone);
  }
}

}  // namespace

int KeepStubbornMoves(const SearchPosition& position, SearchMove* moves, int count) {
  // With three moves or fewer a smaller set seldom comes out, and looking
  // costs as much as anywhere: skipping them left the positions of game
  // 154 (hint seed 7, 169 moves) and game 19 (cut back 10) unchanged.
  if (count < kFewestMovesToReduce) return count;
  CellSet gaps;
  for (const SearchCell gap : position.Gaps()) gaps.Add(gap);
  CellSet targets;
  for (int i = 0; i < count; ++i) targets.Add(moves[i].to);
  if ((targets & kAceCells) == targets && !(targets & kAceCells).Empty()) {
    // Only ace moves: their gaps go together, so there is nothing to choose.
    return count;
  }

  // Each gap with a move seeds a Q, the gaps with the fewest moves first,
  // and the first Q smaller than all gaps is taken: looking on for the
  // smallest saved 4 % of the positions (game 154 after 169 moves of the
  // hint with seed 7) for twice the sets closed.
  struct Seed {
    CellSet gaps;
    int moves = 0;
  };
  Seed seeds[kGapCount];
  int seedCount = 0;
  for (int i = 0; i < count; ++i) {
    const SearchCell target = moves[i].to;
    CellSet cells;
    cells.Add(target);
    if ((target & 15) == kAceColumn) cells = gaps & kAceCells;
    int s = 0;
    while (s < seedCount && !(seeds[s].gaps == cells)) ++s;
    if (s == seedCount) {
      if (seedCount == kGapCount) return count;  // never: a seed per gap
      seeds[seedCount++] = {cells, 0};
    }
    ++seeds[s].moves;
  }
  for (int i = 1; i < seedCount; ++i)
    for (int j = i; j > 0 && seeds[j - 1].moves > seeds[j].moves; --j)
      std::swap(seeds[j - 1], seeds[j]);

  MayReach facts(position);
  Closings closings;
  CellSet best;
  int bestCount = count;
  for (int s = 0; s < seedCount && bestCount == count; ++s) {
    const CellSet q = CloseGaps(position, facts, seeds[s].gaps, closings);
    if (q.Empty()) continue;
    int kept = 0;
    for (int j = 0; j < count; ++j) kept += q.Has(moves[j].to);
    best = q;
    bestCount = kept;
  }
  if (bestCount == count) return count;
  int kept = 0;
  for (int i = 0; i < count; ++i)
    if (best.Has(moves[i].to)) moves[kept++] = moves[i];
  return kept;
}

}  // namespace zeilade
