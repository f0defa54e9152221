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

void CardFlight::Lift(int col, int row, CardCode card) {
  card_ = card;
  FlightStartX = ColX(col);
  FlightStartY = RowY(row);
  left_ = FlightStartX;
  top_ = FlightStartY;
}

void CardFlight::Launch(int col, int row) {
  targetCol_ = col;
  targetRow_ = row;
  FlightTargetX = ColX(col);
  FlightTargetY = RowY(row);
  FlightStepX = StepFor(FlightTargetX - FlightStartX);
  FlightStepY = StepFor(FlightTargetY - FlightStartY);
  running_ = true;
}

bool CardFlight::Step() {
  left_ += FlightStepX;
  top_ += FlightStepY;
  if (std::abs(left_ - FlightTargetX) > kLandingSlackX ||
      std::abs(top_ - FlightTargetY) > kLandingSlackY) {
    return false;
  }
  running_ = false;
  return true;
}

}  // namespace zeilade
