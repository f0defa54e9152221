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

// The hint's worked example: a queen of spades at (5,3) opens the gap (6,3)
// for a jack of spades; one jack sits behind the other queen and before a
// two, the other behind a seven on its edge column and before its own
// follower. The jack from (10,5) scores 820 and is played.
inline Board WorkedExampleBoard() {
  Board board = FilledBoard();
  board.at(5, 3) = 0x4C;
  board.at(6, 3) = kEmpty;
  board.at(7, 3) = 0x1D;
  board.at(2, 7) = 0x4C;
  board.at(3, 7) = 0x4B;
  board.at(4, 7) = 0x22;
  board.at(9, 5) = 0x27;
  board.at(10, 5) = 0x4B;
  board.at(11, 5) = 0x4A;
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
