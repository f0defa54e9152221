/*
 * Plays the board from keys: OnKey steers an optional cursor or acts on the cell under it, through
 * the selection controller for Choose and straight on the session for Fill. Fill takes its
 * candidates from CardsFitting, plays one and remembers the move with the history position right
 * after it. JustFilled compares that memory with the session's history to tell a repeated Fill
 * from a fresh one. PlaceCursor drops the memory, so the next Fill never counts as a repeat.
 */
#include "play/keyboard_play.h"

#include <algorithm>

#include "model/move_rule.h"

namespace zeilade {

KeyboardPlay::KeyboardPlay(GameSession& session, SelectionController& selection,
                           CursorPainter& cursor)
    : session_(session), selection_(selection), painter_(cursor) {}

BoardKeyOutcome KeyboardPlay::OnKey(BoardKey key) {
  switch (key) {
    case BoardKey::Choose:
      if (!cursor_) return BoardKeyOutcome::Ignored;
      selection_.ChooseCell(*cursor_);
      return BoardKeyOutcome::Chosen;
    case BoardKey::Fill:
      if (!cursor_) return BoardKeyOutcome::Ignored;
      return Fill(*cursor_);
    default:
      return MoveCursor(key);
  }
}

void KeyboardPlay::PlaceCursor(std::optional<Cell> cell) {
  cursor_ = cell;
  lastFill_.reset();
  painter_.ShowCursor(cell.value_or(Cell{}));
}

BoardKeyOutcome KeyboardPlay::MoveCursor(BoardKey key) {
  const bool arrow = key == BoardKey::Left || key == BoardKey::Right || key == BoardKey::Up ||
                     key == BoardKey::Down;
  if (!cursor_) {
    // The first arrow only shows where the cursor starts; the jumps wait
    // for it, so a stray key does not put a frame on the board.
    if (!arrow) return BoardKeyOutcome::Ignored;
    cursor_ = Cell{kAceColumn, 1};
    painter_.ShowCursor(*cursor_);
    return BoardKeyOutcome::CursorMoved;
  }
  Cell next = *cursor_;
  switch (key) {
    case BoardKey::Left:
      next.col = std::max(1, next.col - 1);
      break;
    case BoardKey::Right:
      next.col = std::min(kColumns, next.col + 1);
      break;
    case BoardKey::Up:
      next.row = std::max(1, next.row - 1);
      break;
    case BoardKey::Down:
      next.row = std::min(kRows, next.row + 1);
      break;
    case BoardKey::RowStart:
      next.col = 1;
      break;
    case BoardKey::RowEnd:
      next.col = kColumns;
      break;
    case BoardKey::ColumnTop:
      next.row = 1;
      break;
    case BoardKey::ColumnBottom:
      next.row = kRows;
      break;
    default:
      break;
  }
  // Left in column 1 is clamped back to column 1, so nothing is repainted and the key counts as
  // Ignored.
  if (next == *cursor_) return BoardKeyOutcome::Ignored;
  cursor_ = next;
  painter_.ShowCursor(next);
  return BoardKeyOutcome::CursorMoved;
}

std::vector<Cell> KeyboardPlay::CardsFitting(const Board& board, Cell gap) {
  std::vector<Cell> cards;
  // IsOnBoard stands first so that the board is not asked about a cell outside it.
  if (!IsOnBoard(gap) || board.at(gap.col, gap.row) != kEmpty) return cards;
  // Aces already in the ace column are left out: moving one to another of
  // its places changes nothing a player wants.
  const int firstCol = gap.col == kAceColumn ? kFirstFieldColumn : 1;
  for (int col = firstCol; col <= kColumns; ++col)
    for (int row = 1; row <= kRows; ++row)
      if (board.at(col, row) != kEmpty && MoveFits(board, col, row, gap.col, gap.row))
        cards.push_back({col, row});
  return cards;
}

// The history's position alone is not enough: after an undo and a different move it has the same
// value again, so the last move itself is compared too.
bool KeyboardPlay::JustFilled(Cell cell) const {
  return lastFill_ && lastFill_->to == cell && session_.history().Cursor() == historyAfterFill_ &&
         session_.history().Previous() == lastFill_;
}

BoardKeyOutcome KeyboardPlay::Fill(Cell cell) {
  std::optional<Cell> previous;
  std::vector<Cell> cards;
  if (JustFilled(cell)) {
    // The candidates as they were before the last fill: its card back.
    Board before = session_.board();
    // The swap works on a copy: the filled cell is empty again, so CardsFitting accepts it as a
    // gap, while the session stays untouched.
    std::swap(before.at(cell.col, cell.row), before.at(lastFill_->from.col, lastFill_->from.row));
    cards = CardsFitting(before, cell);
    previous = lastFill_->from;
  } else {
    cards = CardsFitting(session_.board(), cell);
  }
  if (cards.empty()) return BoardKeyOutcome::NothingFits;
  Cell card = cards.front();
  if (previous) {
    const auto at = std::find(cards.begin(), cards.end(), *previous);
    // With candidates A and B and A just laid, this press lays B and the next one wraps round to
    // A. A lone candidate returns here, before Undo, so its card stays where it is.
    if (at == cards.end() || cards.size() == 1) return BoardKeyOutcome::NothingFits;
    card = std::next(at) == cards.end() ? cards.front() : *std::next(at);
    session_.Undo();
  }
  const MoveResult result = session_.Play({card, cell});
  if (!result.moved) return BoardKeyOutcome::NothingFits;
  lastFill_ = result.move;
  historyAfterFill_ = session_.history().Cursor();
  return BoardKeyOutcome::Filled;
}

}  // namespace zeilade
