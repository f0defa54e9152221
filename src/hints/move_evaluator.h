#pragma once

#include <array>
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

// Where the gaps and both copies of every card lie, kept up to date by a
// caller that moves cards many times over (the solver). A cell is
// column * 16 + row, which orders cells as the hint meets them.
struct CardCells {
  // Bit (cell % 64) of word (cell / 64) for every gap.
  std::array<std::uint64_t, 4> gaps{};
  std::array<std::array<std::uint8_t, 2>, 256> copies{};  // by card code, either order

  void SetGap(std::uint8_t cell, bool gap) {
    const std::uint64_t bit = std::uint64_t{1} << (cell % 64);
    gaps[cell / 64] = gap ? gaps[cell / 64] | bit : gaps[cell / 64] & ~bit;
  }
};
// The same list, without scanning the board for the cells.
int ListCandidates(const Board& board, const CardCells& cells, ScoredCandidate* out);

// Scores the card at (cardCol, cardRow) moving into the gap, on scan.gapBase
// and scan.wantedCard, and keeps it in scan if it beats the best so far.
void ScoreCandidate(HintScan& scan, const Board& board, RandomGenerator& random, int gapCol,
                    int gapRow, int cardCol, int cardRow, HintExplainer* explainer = nullptr);

}  // namespace zeilade
