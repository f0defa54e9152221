#pragma once

#include <cstdint>

#include "platform/picture/picture_element.h"
#include "platform/timer.h"

namespace zeilade {

// The flight of a moved card: its picture is lifted from the board picture
// into the flying card, which the timer moves in at most ten steps; at the
// landing the card is drawn into the board picture at its new cell. A flight
// runs exactly while the timer is enabled. A flight started while another
// runs lands the earlier card at once, so the board picture never shows an
// empty place where the Board holds a card once no card flies.
class CardFlight {
 public:
  // Takes over the timer's tick handler and stops the timer.
  CardFlight(PictureSurface& boardPicture, PictureElement& flyingCard, Timer& flightTimer);

  // Lands a running flight at once, then copies what the board picture shows
  // at the cell into the flying card and puts the flying card there (in client coordinates, so one
  // pixel lower than the cell in the board picture, which the window shows at (0, -1)).
  void LiftCard(int col, int row);
  // Sets the cell to fly to and starts the flight (a running timer goes on
  // undisturbed).
  void LaunchCard(int col, int row);
  // One tick: one step, and the landing once the card is close enough.
  void OnFlightTick();
  // Ends a running flight without drawing its card: the whole board picture
  // is about to be painted anew from the Board.
  void Abandon();
  bool Running() const { return flightTimer_.Enabled(); }

  std::int32_t FlightStartX = 0, FlightStartY = 0;
  std::int32_t FlightTargetX = 0, FlightTargetY = 0;
  std::int32_t FlightStepX = 0, FlightStepY = 0;

 private:
  // Stops the timer, hides the flying card and draws it at its target,
  // exactly where and as the last tick would.
  void Land();

  PictureSurface& boardPicture_;
  PictureElement& flyingCard_;
  Timer& flightTimer_;
};

}  // namespace zeilade
