#pragma once

#include <array>
#include <cstdint>

#include "hints/move_evaluator.h"
#include "model/board.h"
#include "solver/cell_set.h"

namespace zeilade {

constexpr SearchCell ToSearchCell(int col, int row) {
  return static_cast<SearchCell>((row - 1) * 16 + col);
}
constexpr PackedCell ToPackedCell(SearchCell cell) {
  return PackCell(cell & 15, (cell >> 4) + 1);
}

struct SearchMove {
  SearchCell from = 0;
  SearchCell to = 0;
  std::int32_t score = 0;  // higher is tried first
};

// Most moves one position can have: 8 ace-column gaps times 8 aces.
inline constexpr int kMostMoves = 64;

// The position the search walks: the cells row by row, where both copies of
// every card lie, the eight gaps, and per row the length of its finished run
// (ace in column 1, then one suit descending). Moves are made and taken back
// in place; the key of the position is kept up to date with every move.
class SearchPosition {
 public:
  // Throws std::invalid_argument when the board does not hold two copies of
  // each of the 52 cards and eight gaps.
  explicit SearchPosition(const Board& board);

  // What TakeBack needs to restore the rows a move changed without
  // recounting them.
  struct Undo {
    SearchCell from = 0;
    SearchCell to = 0;
    std::uint8_t runs[2] = {};
    std::uint32_t checks[2] = {};
    std::uint64_t keys[2] = {};
  };

  // Moves the card on `from` into the gap `to`; the reverse move takes it back.
  void Move(SearchCell from, SearchCell to);
  // The same, remembering the rows as they were, so that TakeBack can undo
  // it faster than the reverse move: the search takes back every move it
  // makes.
  Undo MoveUndoably(SearchCell from, SearchCell to);
  void TakeBack(const Undo& undo);

  enum class MoveSet {
    Every,      // every legal move: what a proof must try
    Promising,  // without moves that take a card out of a finished run
  };
  enum class Order {
    HintAndRuns,  // the hint's evaluation plus terms for the finished runs
    HintOnly,     // the hint's evaluation alone: cheaper, and other paths
  };
  // The moves, scored for the order of the search. Returns the count.
  int LegalMoves(SearchMove* out, MoveSet set, Order order = Order::HintAndRuns) const;

  bool Finished() const;
  // The same for positions that differ only in the order of their rows (a
  // finished game may have its suits in any rows, and the move rule treats
  // all rows alike), and for the two copies of a card.
  std::uint64_t Key() const { return key_; }
  std::uint32_t Check() const { return check_; }

  CardCode At(SearchCell cell) const { return cells_[cell]; }
  int RunLength(int row) const { return run_[row]; }
  // The cells of both copies of a card.
  const std::array<SearchCell, 2>& Places(CardCode card) const { return places_[card]; }
  const std::array<SearchCell, kGapCount>& Gaps() const { return gaps_; }
  // The same as bit sets, which the fixpoints of the proofs work on.
  const CardCellSets& CardSets() const { return cardSets_; }
  CellSet GapSet() const { return gapSet_; }

 private:
  std::int32_t Score(SearchCell from, SearchCell to) const;
  void Carry(SearchCell from, SearchCell to);
  void ToggleHash(SearchCell cell, CardCode card);
  void RehashRow(int row);
  // The finished run of `row` after the cell in `changedColumn` changed.
  void UpdateRun(int row, int changedColumn);

  Board board_;  // the same cells as the game addresses them, for the hint's scores
  std::array<CardCode, 128> cells_{};
  // Both places of each card code; 0 (a cell of column 0, never a card's)
  // for codes that are no card.
  std::array<std::array<SearchCell, 2>, 256> places_{};
  std::array<SearchCell, kGapCount> gaps_{};
  std::array<std::uint8_t, 128> gapIndex_{};  // by cell: its place in gaps_, if a gap
  // The gaps and places again, as the hint's candidate list wants them.
  CardCells scanCells_;
  CardCellSets cardSets_{};
  CellSet gapSet_;
  std::array<std::uint8_t, kRows> run_{};
  struct RowHash {
    std::uint64_t key = 0;
    std::uint64_t check = 0;
  };
  std::array<RowHash, kRows> rowHash_{};  // before the last mixing
  std::array<std::uint64_t, kRows> rowKey_{};
  std::array<std::uint32_t, kRows> rowCheck_{};
  std::uint64_t key_ = 0;
  std::uint32_t check_ = 0;
};

}  // namespace zeilade
