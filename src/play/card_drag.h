#pragma once

#include <functional>
#include <optional>

#include "model/cell.h"
#include "model/game_session.h"
#include "platform/pointer.h"
#include "play/selection_controller.h"
#include "view/frames.h"

namespace zeilade {

// How a left release ended what its press began.
enum class DropOutcome {
  NoDrag,    // the pointer never left the pressed cell: the click follows
  Moved,     // dropped on a gap the card fits: the move was made
  Returned,  // dropped anywhere else: the card flies back, nothing changes
  Refused,   // the move fits but the session refused it (the record is full)
};

// Moving a card by dragging it. A left press that chooses a card (the
// selection's own step, so the frames show as for a click) makes the card
// ready to drag; once the pointer leaves the pressed cell the card follows
// it. Released on a gap it fits, the chosen card is played there, the same
// move a click on that gap would make; released anywhere else it goes back,
// the choice ends and its frames go. When anything moves on the board
// meanwhile, the drag ends with it.
// The click that the board delivers after a release is swallowed once a
// drag has ended elsewhere than on its own cell; a press and release on one
// cell stays an ordinary click, however far the pointer wandered between.
// No drag starts while a card is in flight.
class CardDrag final : private SessionObserver {
 public:
  CardDrag(GameSession& session, SelectionController& selection,
           std::function<bool()> flightRunning);
  ~CardDrag() override;
  CardDrag(const CardDrag&) = delete;
  CardDrag& operator=(const CardDrag&) = delete;

  // Null: the drag is decided but not shown (a front end without it).
  void SetPainter(DragPainter* painter) { painter_ = painter; }

  // After the selection has handled the press at (x, y) in board picture
  // pixels.
  void OnPress(MouseButton button, int x, int y);
  // The pointer at (x, y) with the left button down; anywhere, also off the
  // picture.
  void OnMove(int x, int y);
  // The left button released at (x, y).
  DropOutcome OnRelease(int x, int y);
  // Whether the click that follows a release is the ordinary click: false
  // once after a drag that ended off its own cell.
  bool TakeClick();

  // The card being dragged, while it follows the pointer.
  std::optional<Cell> Dragged() const;

 private:
  enum class Phase { Idle, Ready, Dragging, Ended };

  void End();
  // SessionObserver: whatever changes the board ends a drag.
  void OnDealt(const DealResult&) override { End(); }
  void OnMoveMade(const MoveResult&) override { End(); }
  void OnUndone(const StepResult&) override { End(); }
  void OnRedone(const StepResult&) override { End(); }

  GameSession& session_;
  SelectionController& selection_;
  std::function<bool()> flightRunning_;
  DragPainter* painter_ = nullptr;
  Phase phase_ = Phase::Idle;
  Cell from_;
  int pressX_ = 0, pressY_ = 0;
};

}  // namespace zeilade
