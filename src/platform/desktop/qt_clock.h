#pragma once

#include "model/ports.h"

namespace zeilade {

// The local wall clock, a monotonic nanosecond counter and the calendar time.
class QtClock final : public Clock {
 public:
  TimeOfDay LocalTime() override;
  std::uint64_t HighResolutionCounter() override;
  std::int64_t SecondsSinceEpoch() override;
};

}  // namespace zeilade
