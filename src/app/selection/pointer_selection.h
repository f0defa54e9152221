#pragma once

#include <cstdint>

#include "model/game.h"
#include "platform/pointer.h"
#include "view/frames.h"

namespace zeilade {

// Lets the player move cards with the pointer: a left click on a gap chooses
// it as the target, a left click on a card chooses the card, in either order,
// and as soon as both are chosen the game tries the move. Frames show the
// choice: red around the chosen card, lime around the chosen gap and the gaps
// the card fits, yellow around the alternatives. A right press takes the last
// move back.
//
// The board picture delivers every press to OnBoardPress and, for a single
// left press released inside the picture, a click to OnBoardClick afterwards. A
// left press runs the selection step itself, so one click runs it twice on the
// same cell; the second run sees what the first one left, which is what keeps
// a moved card chosen at its new cell and makes a vacated cell the chosen gap.
class PointerSelection {
 public:
  PointerSelection(Game& game, FramePainter& frames) : game_(game), frames_(frames) {}

  // A press of any button at (x, y) in board picture pixels.
  void OnBoardPress(MouseButton button, int x, int y);
  // The selection step on the cell of the last left press.
  void OnBoardClick();

  // The cell of the last left press; (0, 0) when it hit no Board cell, so the
  // click that follows such a press does nothing.
  std::uint8_t ClickCol() const { return clickCol_; }
  std::uint8_t ClickRow() const { return clickRow_; }

 private:
  void ChooseCard(int c, int r);
  void ChooseGap(int c, int r);
  // Yellow frames around every other cell holding this code.
  void FrameOtherCopies(CardCode card, int c, int r);
  // Yellow frames around every card whose code is `wanted`.
  void FrameCardsCoded(int wanted);
  void FrameEmptyAceColumnPlaces();
  void FrameFieldGapsTaking(CardCode card);

  Game& game_;
  FramePainter& frames_;
  std::uint8_t clickCol_ = 0;
  std::uint8_t clickRow_ = 0;
};

}  // namespace zeilade
