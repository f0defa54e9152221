#include "play/selection_controller.h"

#include <utility>

#include "model/move_rule.h"
#include "play/pressed_cell.h"
#include "view/colours.h"

namespace zeilade {

SelectionController::SelectionController(GameSession& session, FramePainter& frames,
                                         std::function<bool()> flightRunning)
    : session_(session), frames_(frames), flightRunning_(std::move(flightRunning)) {
  session_.AddObserver(*this);
}

SelectionController::~SelectionController() {
  session_.RemoveObserver(*this);
}

void SelectionController::OnBoardPress(MouseButton button, int x, int y) {
  // The margins of the picture hold no cell: a left press there chooses
  // nothing. A right press needs no cell and takes a move back anywhere.
  const auto cell = selection::PressedCell(x, y);
  switch (button) {
    case MouseButton::Left:
      PressCell(cell ? Cell{cell->col, cell->row} : Cell{});
      return;
    case MouseButton::Right:
      if (!(flightRunning_ && flightRunning_())) session_.Undo();
      return;
    case MouseButton::Middle:
      return;
  }
}

void SelectionController::PressCell(Cell cell) {
  // Recorded even during a flight, since the click at the release still
  // runs the step on it; a margin press records no cell, so its release
  // does nothing either.
  click_ = IsOnBoard(cell) ? cell : Cell{};
  if (IsOnBoard(cell) && !(flightRunning_ && flightRunning_())) OnBoardClick();
}

void SelectionController::ChooseCell(Cell cell) {
  PressCell(cell);
  OnBoardClick();
}

void SelectionController::OnBoardClick() {
  if (!IsOnBoard(click_)) return;
  frames_.EraseFrames();
  if (session_.position().IsGap(click_)) {
    ChooseGap(click_);
  } else {
    ChooseCard(click_);
  }
}

void SelectionController::ChooseCard(Cell cell) {
  const CardCode card = session_.position().At(cell);
  frames_.SetPenColour(kRed);
  frames_.FrameCell(cell.col, cell.row);
  card_ = cell;
  if (!acePlaced_ || cell.col > kAceColumn) {
    if (state_ == Selection::GapChosen) {
      TryChosenMove();
      return;
    }
    state_ = Selection::CardChosen;
  } else {
    // The ace an attempt just laid into the ace column lies under the pointer
    // when the same click is handled again; it is shown but not chosen, or the
    // next gap clicked would pull it straight out again.
    acePlaced_ = false;
  }
  FrameOtherCopies(card, cell);
  if (RankOf(card) == kAce) {
    FrameEmptyAceColumnPlaces();
  } else {
    FrameFieldGapsTaking(card);
  }
}

void SelectionController::ChooseGap(Cell cell) {
  frames_.SetPenColour(kLime);
  frames_.FrameCell(cell.col, cell.row);
  gap_ = cell;
  if (state_ == Selection::CardChosen) {
    TryChosenMove();
    return;
  }
  state_ = Selection::GapChosen;
  if (cell.col == kAceColumn) {
    // Every ace may go there, also one that already lies in the ace column.
    frames_.SetPenColour(kYellow);
    for (int col = 1; col <= kColumns; ++col)
      for (int row = 1; row <= kRows; ++row)
        if (RankOf(session_.board().at(col, row)) == kAce) frames_.FrameCell(col, row);
  } else {
    FrameCardsCoded(WantedBehind(session_.board(), cell.col, cell.row));
  }
}

void SelectionController::TryChosenMove() {
  // A choice can outlive a restart; the session refuses a move onto a card
  // or from a gap like any move the rule refuses, so no card lands on another.
  if (!session_.Play({card_, gap_}).moved && onRefusedMove) onRefusedMove();
  if (gap_.col == kAceColumn) acePlaced_ = true;
  state_ = Selection::Nothing;
}

bool SelectionController::DropChosenCard(Cell gap) {
  if (state_ != Selection::CardChosen || !IsOnBoard(gap)) return false;
  gap_ = gap;
  const int before = session_.history().Cursor();
  TryChosenMove();
  // No second run of a click follows a drop, so the ace it laid is no ace
  // to leave unchosen.
  acePlaced_ = false;
  return session_.history().Cursor() != before;
}

void SelectionController::Cancel() {
  frames_.EraseFrames();
  state_ = Selection::Nothing;
  acePlaced_ = false;
}

void SelectionController::FrameOtherCopies(CardCode card, Cell cell) {
  frames_.SetPenColour(kYellow);
  for (int col = 1; col <= kColumns; ++col)
    for (int row = 1; row <= kRows; ++row)
      if (Cell{col, row} != cell && session_.board().at(col, row) == card)
        frames_.FrameCell(col, row);
}

void SelectionController::FrameCardsCoded(int wanted) {
  // Behind a gap or a two nothing is wanted, and no card carries such a code.
  frames_.SetPenColour(kYellow);
  for (int col = 1; col <= kColumns; ++col)
    for (int row = 1; row <= kRows; ++row) {
      const CardCode code = session_.board().at(col, row);
      if (code != kEmpty && int{code} == wanted) frames_.FrameCell(col, row);
    }
}

void SelectionController::FrameEmptyAceColumnPlaces() {
  frames_.SetPenColour(kLime);
  for (int row = 1; row <= kRows; ++row)
    if (session_.board().at(kAceColumn, row) == kEmpty) frames_.FrameCell(kAceColumn, row);
}

void SelectionController::FrameFieldGapsTaking(CardCode card) {
  // A gap in column 2 counts too: its left neighbour is the ace-column place,
  // so a king fits next to the ace of its suit.
  const Board& board = session_.board();
  frames_.SetPenColour(kLime);
  for (int col = 1; col < kColumns; ++col)
    for (int row = 1; row <= kRows; ++row)
      if (board.at(col + 1, row) == kEmpty && WantedBehind(board, col + 1, row) == card)
        frames_.FrameCell(col + 1, row);
}

// --- what the session did ---

void SelectionController::OnDealt(const DealResult& deal) {
  acePlaced_ = false;
  // A restart, a chosen number or a record keeps a half-made choice; the
  // move it may lead to is checked against the new deal.
  if (deal.kind == DealKind::NewGame) state_ = Selection::Nothing;
}

void SelectionController::OnMoveMade(const MoveResult&) {
  frames_.EraseFrames();
  state_ = Selection::Nothing;
}

void SelectionController::OnUndone(const StepResult&) {
  state_ = Selection::Nothing;
}

void SelectionController::OnRedone(const StepResult&) {
  frames_.EraseFrames();
}

}  // namespace zeilade
