#pragma once

#include <cstdint>

#include "model/card.h"

namespace zeilade {

// The flight of a moved card, as state: which card flies, from where to
// where, its step and where it is now. It moves in at most ten steps and
// lands once it is close enough; the board view shows it and, at the
// landing, puts the card into the cell it flew to.
class CardFlight {
 public:
  // The card starts at the cell's card picture (in client coordinates, so
  // one pixel lower than the cell in the board picture, which the window
  // shows at (0, -1)). A running flight must have landed first.
  void Lift(int col, int row, CardCode card);
  // The lifted card is now at (left, top), where a launch starts from (a
  // card the pointer drags).
  void PlaceAt(int left, int top);
  // Sets the cell to fly to and starts the flight.
  void Launch(int col, int row);
  // One step; true when the card is close enough to land, which ends the
  // flight (the card stays where the step took it, short of its cell).
  bool Step();
  // Ends the flight without landing.
  void Stop() { running_ = false; }

  bool Running() const { return running_; }
  CardCode Card() const { return card_; }
  int Left() const { return left_; }
  int Top() const { return top_; }
  int TargetCol() const { return targetCol_; }
  int TargetRow() const { return targetRow_; }
  // Where the card left, and how far each step moves it, in picture pixels.
  int startX() const { return startX_; }
  int stepX() const { return stepX_; }
  int stepY() const { return stepY_; }

 private:
  std::int32_t startX_ = 0, startY_ = 0;
  std::int32_t targetX_ = 0, targetY_ = 0;
  std::int32_t stepX_ = 0, stepY_ = 0;
  bool running_ = false;
  CardCode card_ = kEmpty;
  int left_ = 0, top_ = 0;
  int targetCol_ = 0, targetRow_ = 0;
};

}  // namespace zeilade
