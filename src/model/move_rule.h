#pragma once

#include "model/board.h"
#include "model/position.h"

namespace zeilade {

// The card that may enter a field gap: the left neighbour's code minus one,
// compared as whole numbers. -1 (never a card) when the neighbour is empty,
// and a "rank 1" value (never a card) behind a two.
constexpr int WantedBehind(const Board& board, int gapCol, int gapRow) {
  return int{board.at(gapCol - 1, gapRow)} - 1;
}

// The move rule: an ace into any ace-column gap; any other card into a field
// gap whose left neighbour is its leader. Emptiness of the target is the
// caller's business.
constexpr bool MoveFits(const Board& board, int srcCol, int srcRow, int tgtCol, int tgtRow) {
  const CardCode card = board.at(srcCol, srcRow);
  if (tgtCol == kAceColumn) return RankOf(card) == kAce;
  return int{card} == WantedBehind(board, tgtCol, tgtRow);
}

// A legal move as the game would make it: a card onto an empty cell, by the rule.
constexpr bool IsLegalMove(const Board& board, int srcCol, int srcRow, int tgtCol, int tgtRow) {
  return IsOnBoard(srcCol, srcRow) && IsOnBoard(tgtCol, tgtRow) &&
         board.at(srcCol, srcRow) != kEmpty && board.at(tgtCol, tgtRow) == kEmpty &&
         MoveFits(board, srcCol, srcRow, tgtCol, tgtRow);
}

constexpr bool IsLegalMove(const Board& board, Move move) {
  return IsLegalMove(board, move.from.col, move.from.row, move.to.col, move.to.row);
}

inline bool IsLegalMove(const Position& position, Move move) {
  return IsLegalMove(position.board(), move);
}

// The move rule as one step: the move made when the rule allows it, and
// false with nothing changed when it does not.
inline bool ApplyMove(Position& position, Move move) {
  return IsLegalMove(position, move) && position.Carry(move);
}

}  // namespace zeilade
