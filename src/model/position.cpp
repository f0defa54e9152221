/*
 * Deals by shuffling a freshly ordered board, and carries single cards; counting and the finished
 * test are left to the layout functions.
 */
#include "model/position.h"

#include "model/deal.h"
#include "model/layout.h"

namespace zeilade {

Position Position::Ordered() {
  Position position;
  WriteOrderedLayout(position.board_);
  return position;
}

Position Position::Dealt(std::uint16_t gameNumber, RandomGenerator& random) {
  Position position = Ordered();
  ShuffleField(position.board_, random, gameNumber);
  return position;
}

int Position::Progress() const {
  return CountProgressOf(board_);
}

bool Position::Finished() const {
  return IsFinished(board_);
}

bool Position::Carry(Move move) {
  // Bounds come first, because IsGap reads the board at the cell.
  if (!IsOnBoard(move.from) || !IsOnBoard(move.to)) return false;
  // This also refuses a move onto its own cell, which cannot be both filled and empty.
  if (IsGap(move.from) || !IsGap(move.to)) return false;
  board_.at(move.to.col, move.to.row) = At(move.from);
  board_.at(move.from.col, move.from.row) = kEmpty;
  return true;
}

}  // namespace zeilade
