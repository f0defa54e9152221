#include "view/card_flight.h"

#include <cstdlib>

#include "view/geometry.h"

namespace zeilade {

namespace {

// A tenth of the distance, truncated toward zero: ten steps always leave
// less than ten pixels, so every flight lands within ten ticks.
std::int32_t StepFor(std::int32_t distance) {
  return distance / 10;
}

// How close the flying card must come before it lands.
constexpr int kLandingSlackX = CardWidth / 3;   // 14
constexpr int kLandingSlackY = CardHeight / 3;  // 20

}  // namespace

CardFlight::CardFlight(PictureSurface& boardPicture, PictureElement& flyingCard, Timer& flightTimer)
    : boardPicture_(boardPicture), flyingCard_(flyingCard), flightTimer_(flightTimer) {
  flightTimer_.SetEnabled(false);
  flightTimer_.OnTimer = [this] { OnFlightTick(); };
}

void CardFlight::LiftCard(int col, int row) {
  // A card still in flight lands first: otherwise its target would keep the
  // empty place, and a lift from there would carry that empty place away.
  if (Running()) Land();
  const int x = ColX(col);
  const int y = RowY(row);
  // Whatever lands outside the 32 x 54 flying card is dropped, so exactly
  // the card picture arrives and never a frame around it.
  flyingCard_.Surface().CopyRect({0, 0, CardWidth, CardHeight}, boardPicture_,
                                 {x, y, x + CardWidth, y + CardHeight});
  FlightStartX = x;
  FlightStartY = y;
  flyingCard_.SetPosition(x, y);
}

void CardFlight::LaunchCard(int col, int row) {
  FlightTargetX = ColX(col);
  FlightTargetY = RowY(row);
  FlightStepX = StepFor(FlightTargetX - FlightStartX);
  FlightStepY = StepFor(FlightTargetY - FlightStartY);
  flightTimer_.SetEnabled(true);
  flyingCard_.SetVisible(true);
}

void CardFlight::OnFlightTick() {
  const int left = flyingCard_.Left() + FlightStepX;
  const int top = flyingCard_.Top() + FlightStepY;
  flyingCard_.SetPosition(left, top);
  if (std::abs(left - FlightTargetX) > kLandingSlackX ||
      std::abs(top - FlightTargetY) > kLandingSlackY) {
    return;
  }
  Land();
}

void CardFlight::Land() {
  // The card stops short of its place; the board picture gets it exactly.
  flightTimer_.SetEnabled(false);
  flyingCard_.SetVisible(false);
  boardPicture_.Draw(FlightTargetX, FlightTargetY, flyingCard_.Surface());
}

void CardFlight::Abandon() {
  flightTimer_.SetEnabled(false);
  flyingCard_.SetVisible(false);
}

}  // namespace zeilade
