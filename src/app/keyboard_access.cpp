/*
 * Translates key events into board keys and keeps the screen reader's view of the board current.
 * The reader pulls a cell's look and the cursor through two callbacks lent to it for this object's
 * lifetime. Changes are pushed the other way: Told reports what a board key did, and the session's
 * observer calls report deals and moves, however they were started.
 */
#include "app/keyboard_access.h"

#include <QKeyEvent>

#include "app/board_accessible.h"
#include "view/board_view.h"
#include "view/colours.h"

namespace zeilade {

// Shift and the keypad flag are masked out, so Shift+F still fills and keypad arrows steer; Ctrl+F
// gives no board key.
std::optional<BoardKey> BoardKeyOf(const QKeyEvent& event) {
  // With Ctrl, Alt or Meta a key belongs to the menus and shortcuts.
  const Qt::KeyboardModifiers others =
      event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
  if (others != Qt::NoModifier) return std::nullopt;
  switch (event.key()) {
    case Qt::Key_Left:
      return BoardKey::Left;
    case Qt::Key_Right:
      return BoardKey::Right;
    case Qt::Key_Up:
      return BoardKey::Up;
    case Qt::Key_Down:
      return BoardKey::Down;
    case Qt::Key_Home:
      return BoardKey::RowStart;
    case Qt::Key_End:
      return BoardKey::RowEnd;
    case Qt::Key_PageUp:
      return BoardKey::ColumnTop;
    case Qt::Key_PageDown:
      return BoardKey::ColumnBottom;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      return BoardKey::Choose;
    case Qt::Key_F:
      return BoardKey::Fill;
    default:
      return std::nullopt;
  }
}

namespace {

texts::CellMark MarkAt(const BoardView& view, const SelectionController& selection, Cell cell) {
  const std::optional<Rgb> frame = view.FrameColourAt(cell.col, cell.row);
  // The drawn frame decides first: without one even the chosen gap reads as unmarked, so the
  // reader tells what the screen shows.
  if (!frame) return texts::CellMark::None;
  // Red frames the chosen card; lime the chosen gap, but also the gaps a
  // chosen card fits.
  const bool chosenGap = selection.State() == Selection::GapChosen && selection.ChosenGap() == cell;
  // The condition groups as (red or chosen gap): a lime frame reads Chosen on the chosen gap and
  // Fits on any other cell.
  return *frame == kRed || chosenGap ? texts::CellMark::Chosen : texts::CellMark::Fits;
}

}  // namespace

KeyboardAccess::KeyboardAccess(GameSession& session, const SelectionController& selection,
                               const KeyboardPlay& play, const BoardView& view, BoardReader& reader)
    : session_(session), reader_(reader), play_(play) {
  session_.AddObserver(*this);
  // Holds references to the view and the selection, which must live until the destructor clears
  // the callback.
  reader_.look = [this, &view, &selection](Cell cell) {
    return CellLook{session_.board().at(cell.col, cell.row), MarkAt(view, selection, cell)};
  };
  reader_.cursor = [this] { return play_.Cursor(); };
}

KeyboardAccess::~KeyboardAccess() {
  // The reader must still exist here. Without a look it falls back to empty cells instead of
  // calling into a destroyed object.
  reader_.look = nullptr;
  reader_.cursor = nullptr;
  session_.RemoveObserver(*this);
}

void KeyboardAccess::Told(BoardKeyOutcome outcome) {
  switch (outcome) {
    case BoardKeyOutcome::CursorMoved:
      // Relies on the play having a cursor whenever it reports this outcome.
      reader_.CursorMoved(*play_.Cursor());
      break;
    case BoardKeyOutcome::Chosen:
      // The frames may have changed on any cell.
      reader_.AllCellsChanged();
      break;
    default:
      break;
  }
}

void KeyboardAccess::OnDealt(const DealResult&) {
  reader_.AllCellsChanged();
}

// A move changes just the two cells at its ends, so the rest of the table need not be announced.
void KeyboardAccess::OnMoveMade(const MoveResult& move) {
  reader_.CellChanged(move.move.from);
  reader_.CellChanged(move.move.to);
}

// Both ends are reported, so it does not matter which way the step's move is written.
void KeyboardAccess::OnUndone(const StepResult& step) {
  reader_.CellChanged(step.move.from);
  reader_.CellChanged(step.move.to);
}

void KeyboardAccess::OnRedone(const StepResult& step) {
  reader_.CellChanged(step.move.from);
  reader_.CellChanged(step.move.to);
}

}  // namespace zeilade
