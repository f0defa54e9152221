#pragma once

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

// Scores every candidate for the empty cell (gapCol, gapRow) and lets each
// compete for the best move in scan.
void ScoreGap(HintScan& scan, const Board& board, RandomGenerator& random, int gapCol, int gapRow,
              HintExplainer* explainer = nullptr);

// Scores the card at (cardCol, cardRow) moving into the gap, on scan.GapBase
// and scan.WantedCard, and keeps it in scan if it beats the best so far.
void ScoreCandidate(HintScan& scan, const Board& board, RandomGenerator& random, int gapCol,
                    int gapRow, int cardCol, int cardRow, HintExplainer* explainer = nullptr);

}  // namespace zeilade
