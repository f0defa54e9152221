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

CardFlight::CardFlight(PictureSurface& feld, PictureElement& flyingCard, Timer& timer1)
    : feld_(feld), flyingCard_(flyingCard), timer1_(timer1) {
  timer1_.SetEnabled(false);
  timer1_.OnTimer = [this] { Timer1Timer(); };
}

void CardFlight::LiftCard(int col, int row) {
  const int x = ColX(col);
  const int y = RowY(row);
  // Whatever lands outside the 32 x 54 flying card is dropped, so exactly
  // the card picture arrives and never a frame around it.
  flyingCard_.Surface().CopyRect({0, 0, CardWidth, CardHeight}, feld_,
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
  timer1_.SetEnabled(true);
  flyingCard_.SetVisible(true);
}

void CardFlight::Timer1Timer() {
  const int left = flyingCard_.Left() + FlightStepX;
  const int top = flyingCard_.Top() + FlightStepY;
  flyingCard_.SetPosition(left, top);
  if (std::abs(left - FlightTargetX) > kLandingSlackX ||
      std::abs(top - FlightTargetY) > kLandingSlackY) {
    return;
  }
  // The card stops short of its place; the board picture gets it exactly.
  timer1_.SetEnabled(false);
  flyingCard_.SetVisible(false);
  feld_.Draw(FlightTargetX, FlightTargetY, flyingCard_.Surface());
}

}  // namespace zeilade
