#include "play/card_drag.h"

#include <utility>

#include "model/move_rule.h"
#include "play/pressed_cell.h"

namespace zeilade {

namespace {

std::optional<Cell> CellAt(int x, int y) {
  const auto cell = selection::PressedCell(x, y);
  if (!cell) return std::nullopt;
  return Cell{cell->col, cell->row};
}

}  // namespace

CardDrag::CardDrag(GameSession& session, SelectionController& selection,
                   std::function<bool()> flightRunning)
    : session_(session), selection_(selection), flightRunning_(std::move(flightRunning)) {
  session_.AddObserver(*this);
}

CardDrag::~CardDrag() {
  session_.RemoveObserver(*this);
}

void CardDrag::OnPress(MouseButton button, int x, int y) {
  if (button != MouseButton::Left) {
    // A right press takes a move back, which ends a drag by itself; a
    // middle press leaves it alone.
    return;
  }
  phase_ = Phase::Idle;
  const std::optional<Cell> cell = CellAt(x, y);
  const bool flying = flightRunning_ && flightRunning_();
  // Only a card the press has just chosen, still at its cell: a press that
  // played a chosen gap's move, or laid an ace and left it unchosen, has
  // nothing to drag.
  if (!cell || flying || selection_.State() != Selection::CardChosen ||
      selection_.ChosenCard() != *cell || session_.position().IsGap(*cell))
    return;
  phase_ = Phase::Ready;
  from_ = *cell;
  pressX_ = x;
  pressY_ = y;
}

void CardDrag::OnMove(int x, int y) {
  if (phase_ == Phase::Ready) {
    if (CellAt(x, y) == std::optional<Cell>(from_)) return;
    // A card that left before the pointer did would leave its cell twice.
    if (flightRunning_ && flightRunning_()) {
      phase_ = Phase::Idle;
      return;
    }
    phase_ = Phase::Dragging;
  }
  if (phase_ == Phase::Dragging && painter_) painter_->DragCard(from_, x - pressX_, y - pressY_);
}

DropOutcome CardDrag::OnRelease(int x, int y) {
  if (phase_ != Phase::Dragging) {
    if (phase_ == Phase::Ready) phase_ = Phase::Idle;
    return DropOutcome::NoDrag;
  }
  const std::optional<Cell> target = CellAt(x, y);
  if (target == std::optional<Cell>(from_)) {
    // Back on its own cell: the card goes home and the click runs as ever.
    phase_ = Phase::Idle;
    if (painter_) painter_->ReturnDraggedCard();
    return DropOutcome::NoDrag;
  }
  const Cell from = from_;
  phase_ = Phase::Ended;
  if (target && IsLegalMove(session_.board(), Move{from, *target})) {
    if (selection_.DropChosenCard(*target)) return DropOutcome::Moved;
    if (painter_) painter_->ReturnDraggedCard();
    selection_.Cancel();
    return DropOutcome::Refused;
  }
  // The board goes back to what it showed before the drag, without the
  // frames of the card's choice.
  if (painter_) painter_->ReturnDraggedCard();
  selection_.Cancel();
  return DropOutcome::Returned;
}

bool CardDrag::TakeClick() {
  if (phase_ != Phase::Ended) return true;
  phase_ = Phase::Idle;
  return false;
}

std::optional<Cell> CardDrag::Dragged() const {
  if (phase_ != Phase::Dragging) return std::nullopt;
  return from_;
}

void CardDrag::End() {
  // The board's own flight takes the dragged card along (the view knows
  // it); a drag cut short by another move swallows its release's click.
  if (phase_ == Phase::Dragging) phase_ = Phase::Ended;
  if (phase_ == Phase::Ready) phase_ = Phase::Idle;
}

}  // namespace zeilade
