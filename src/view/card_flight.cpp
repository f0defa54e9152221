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
  startX_ = ColX(col);
  startY_ = RowY(row);
  left_ = startX_;
  top_ = startY_;
}

void CardFlight::PlaceAt(int left, int top) {
  startX_ = left_ = left;
  startY_ = top_ = top;
}

void CardFlight::Launch(int col, int row) {
  targetCol_ = col;
  targetRow_ = row;
  targetX_ = ColX(col);
  targetY_ = RowY(row);
  stepX_ = StepFor(targetX_ - startX_);
  stepY_ = StepFor(targetY_ - startY_);
  running_ = true;
}

bool CardFlight::Step() {
  left_ += stepX_;
  top_ += stepY_;
  if (std::abs(left_ - targetX_) > kLandingSlackX || std::abs(top_ - targetY_) > kLandingSlackY) {
    return false;
  }
  running_ = false;
  return true;
}

}  // namespace zeilade
