#pragma once

#include <cstdint>

#include "model/board.h"
#include "model/cell.h"
#include "model/random_generator.h"

namespace zeilade {

// A board as a value: the cards and gaps of one moment of a game. Copies are
// cheap (one small array), so a caller may keep as many as it likes.
class Position {
 public:
  Position() = default;
  explicit Position(const Board& board) : board_(board) {}

  // The ordered layout every deal shuffles from.
  static Position Ordered();
  // Game `gameNumber` right after its deal; `random` is left where the
  // shuffle left it.
  static Position Dealt(std::uint16_t gameNumber, RandomGenerator& random);

  const Board& board() const { return board_; }
  CardCode At(Cell cell) const { return board_.at(cell.col, cell.row); }
  bool IsGap(Cell cell) const { return At(cell) == kEmpty; }

  // Cards in place: 0..104.
  int Progress() const;
  // Every row runs in one suit from its ace down to its two.
  bool Finished() const;

  // Carries the card of move.from onto move.to, without asking the move
  // rule. False, and nothing changed, unless both cells lie on the board,
  // the first holds a card and the second is empty: the card is neither
  // lost nor doubled, whatever a record asks for.
  bool Carry(Move move);

  friend bool operator==(const Position&, const Position&) = default;

 private:
  Board board_;
};

}  // namespace zeilade
