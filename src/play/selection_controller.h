#pragma once

#include <cstdint>
#include <functional>

#include "model/cell.h"
#include "model/game_session.h"
#include "platform/pointer.h"
#include "view/frames.h"

namespace zeilade {

// What the player has chosen with the pointer so far. A gap and a card
// chosen together are never kept: the move is tried at once.
enum class Selection { Nothing, GapChosen, CardChosen };

// Lets the player move cards with the pointer: a left click on a gap chooses
// it as the target, a left click on a card chooses the card, in either order,
// and as soon as both are chosen the session tries the move. Frames show the
// choice: red around the chosen card, lime around the chosen gap and the gaps
// the card fits, yellow around the alternatives. A right press takes the last
// move back.
//
// The board picture delivers every press to OnBoardPress and, for a single
// left press released inside the picture, a click to OnBoardClick afterwards. A
// left press runs the selection step itself, so one click runs it twice on the
// same cell; the second run sees what the first one left, which is what keeps
// a moved card chosen at its new cell and makes a vacated cell the chosen gap.
//
// The controller watches the session: every move made, by the pointer or
// the hint, ends the choice and takes the frames away; a step forward takes
// the frames away; a step back ends the choice; a new game starts without one.
class SelectionController final : private SessionObserver {
 public:
  // flightRunning tells whether a card is in flight; a press then takes
  // nothing back and chooses nothing.
  SelectionController(GameSession& session, FramePainter& frames,
                      std::function<bool()> flightRunning);
  ~SelectionController() override;
  SelectionController(const SelectionController&) = delete;
  SelectionController& operator=(const SelectionController&) = delete;

  // A press of any button at (x, y) in board picture pixels.
  void OnBoardPress(MouseButton button, int x, int y);
  // The selection step on the cell of the last left press.
  void OnBoardClick();
  // A left press on the cell; a cell off the board records no cell, so the
  // click that follows does nothing.
  void PressCell(Cell cell);
  // What a left click on the cell does, the press and its click, for a
  // player who chooses cells without the pointer.
  void ChooseCell(Cell cell);

  // The chosen card dropped on the gap: the move a click on that gap makes,
  // without framing it first. False when the session refused it.
  bool DropChosenCard(Cell gap);
  // The choice ends and its frames go (a drag that went nowhere).
  void Cancel();

  Selection State() const { return state_; }
  // Told when the session refused the chosen move (the record may be full).
  std::function<void()> onRefusedMove;
  // Meaningful while State() is CardChosen and GapChosen respectively.
  Cell ChosenCard() const { return card_; }
  Cell ChosenGap() const { return gap_; }
  // An attempt into the ace column was made since the last card chosen there.
  bool AceJustPlaced() const { return acePlaced_; }

  // The cell of the last left press; (0, 0) when it hit no board cell, so the
  // click that follows such a press does nothing.
  Cell ClickCell() const { return click_; }

 private:
  void ChooseCard(Cell cell);
  void ChooseGap(Cell cell);
  // Plays the chosen card into the chosen gap if the move rule allows it.
  void TryChosenMove();
  // Yellow frames around every other cell holding this code.
  void FrameOtherCopies(CardCode card, Cell cell);
  // Yellow frames around every card whose code is `wanted`.
  void FrameCardsCoded(int wanted);
  void FrameEmptyAceColumnPlaces();
  void FrameFieldGapsTaking(CardCode card);

  // SessionObserver
  void OnDealt(const DealResult& deal) override;
  void OnMoveMade(const MoveResult& move) override;
  void OnUndone(const StepResult& step) override;
  void OnRedone(const StepResult& step) override;

  GameSession& session_;
  FramePainter& frames_;
  std::function<bool()> flightRunning_;
  Selection state_ = Selection::Nothing;
  Cell card_;
  Cell gap_;
  // Set by every attempt into the ace column, so the second run of the same
  // click does not choose the ace that now lies under the pointer.
  bool acePlaced_ = false;
  Cell click_;
};

}  // namespace zeilade
