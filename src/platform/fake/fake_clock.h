#pragma once

#include "model/ports.h"

namespace zeilade {

// A clock that says what the test sets.
class FakeClock final : public Clock {
 public:
  TimeOfDay now{};
  std::uint64_t counter = 0;
  // Added to the counter at every read, so successive reseeds differ.
  std::uint64_t counterStep = 0;
  // The calendar time, in seconds since 1970.
  std::int64_t epochSeconds = 1'800'000'000;

  void SetTime(int hours, int minutes, int seconds = 0) { now = {hours, minutes, seconds, 0}; }
  TimeOfDay LocalTime() override { return now; }
  std::uint64_t HighResolutionCounter() override {
    const std::uint64_t value = counter;
    counter += counterStep;
    return value;
  }
  std::int64_t SecondsSinceEpoch() override { return epochSeconds; }
};

}  // namespace zeilade
