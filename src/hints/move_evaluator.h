#pragma once

#include <cstdint>

#include "hints/hint_explanation.h"
#include "hints/hint_scan.h"
#include "model/board.h"
#include "model/random_generator.h"

namespace zeilade {

// The best move on a board by the hint's weighted evaluation, drawing one
// RandomBelow(3) per candidate from random. Nothing is moved; the result has
// HasMove() false when no card can move anywhere.
HintScan FindBestMove(const Board& board, RandomGenerator& random);
// The same choice with the same draws, telling explainer about every candidate.
HintScan FindBestMove(const Board& board, RandomGenerator& random, HintExplainer& explainer);

// One move the hint considers, with its score before the noise.
struct ScoredCandidate {
  std::uint8_t cardCol, cardRow, gapCol, gapRow;
  std::int32_t score;
};
// Most candidates one board can have: 8 ace-column gaps times 8 aces.
inline constexpr int kMostCandidates = 64;

// Every candidate of the hint on the board with its score, in the order the
// hint meets them, into out (room for kMostCandidates). Returns the count.
int ListCandidates(const Board& board, ScoredCandidate* out);

// Scores the card at (cardCol, cardRow) moving into the gap, on scan.gapBase
// and scan.wantedCard, and keeps it in scan if it beats the best so far.
void ScoreCandidate(HintScan& scan, const Board& board, RandomGenerator& random, int gapCol,
                    int gapRow, int cardCol, int cardRow, HintExplainer* explainer = nullptr);

}  // namespace zeilade
