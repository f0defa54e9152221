#pragma once

#include <optional>
#include <vector>

#include "model/cell.h"
#include "model/game_session.h"
#include "play/selection_controller.h"
#include "view/frames.h"

namespace zeilade {

// The keys that play on the board without the pointer.
enum class BoardKey {
  Left,
  Right,
  Up,
  Down,
  RowStart,      // column 1 of the cursor's row
  RowEnd,        // column 14
  ColumnTop,     // row 1 of the cursor's column
  ColumnBottom,  // row 8
  Choose,        // what a click on the cursor's cell does
  Fill,          // a fitting card into the gap under the cursor at once
};

// What a board key did, for the window to tell the player.
enum class BoardKeyOutcome {
  Ignored,      // no cursor yet, or the cursor stays where it is
  CursorMoved,  // shown for the first time or moved to another cell
  Chosen,
  Filled,
  NothingFits,  // Fill found no card for the cursor's cell
};

// Lets the player play with keys alone: a cursor over the 14 x 8 cells,
// hidden until the first arrow key shows it on column 1, row 1. Arrows move
// it one cell and stop at the board's edges, so a player who cannot see the
// board finds its corners by pressing on. Choose runs the pointer's
// selection step on the cursor's cell, the same step as a click there.
//
// Fill plays the first card that fits the gap under the cursor, in the
// board's scan order (column by column from the left, each column from the
// top): the card one below the gap's left neighbour, or, into the ace
// column, an ace of the field. Pressed again on the card it just laid, it
// takes that move back and lays the next card that fits (the other copy),
// round the candidates in turn.
class KeyboardPlay {
 public:
  KeyboardPlay(GameSession& session, SelectionController& selection, CursorPainter& cursor);
  KeyboardPlay(const KeyboardPlay&) = delete;
  KeyboardPlay& operator=(const KeyboardPlay&) = delete;

  BoardKeyOutcome OnKey(BoardKey key);

  // What Fill does on the cell, wherever the cursor is (a double click on
  // a gap).
  BoardKeyOutcome FillCell(Cell cell) { return Fill(cell); }

  std::optional<Cell> Cursor() const { return cursor_; }
  // Puts the cursor on the cell, or hides it (a game resumed as it was).
  void PlaceCursor(std::optional<Cell> cell);

  // The cells whose card may fill the gap on this board, in scan order.
  static std::vector<Cell> CardsFitting(const Board& board, Cell gap);

 private:
  BoardKeyOutcome MoveCursor(BoardKey key);
  BoardKeyOutcome Fill(Cell cell);
  // The last Fill laid the card at the cell, and nothing has moved since.
  bool JustFilled(Cell cell) const;

  GameSession& session_;
  SelectionController& selection_;
  CursorPainter& painter_;
  std::optional<Cell> cursor_;
  // The last move Fill made, and the history's cursor right after it.
  std::optional<Move> lastFill_;
  int historyAfterFill_ = 0;
};

}  // namespace zeilade
