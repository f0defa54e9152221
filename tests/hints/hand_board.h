#pragma once

#include <vector>

#include "hints/hint_explanation.h"
#include "model/board.h"

namespace zeilade::testing {

// The five of clubs fills every cell nobody placed: its follower is never
// placed, so no gap behind it has a candidate, and it sits on its own
// columns only at 10 and 11, which the cases avoid.
inline constexpr CardCode kFiller = 0x85;

inline Board FilledBoard() {
  Board board;
  for (int col = 1; col <= kColumns; ++col)
    for (int row = 1; row <= kRows; ++row) board.at(col, row) = kFiller;
  return board;
}

// Keeps every candidate the evaluator reports, in the order it meets them.
class CandidateLog final : public HintExplainer {
 public:
  std::vector<CandidateExplanation> seen;
  void Candidate(const CandidateExplanation& candidate) override { seen.push_back(candidate); }

  const CandidateExplanation* At(int cardCol, int cardRow) const {
    for (const auto& c : seen)
      if (c.cardCol == cardCol && c.cardRow == cardRow) return &c;
    return nullptr;
  }
};

}  // namespace zeilade::testing
