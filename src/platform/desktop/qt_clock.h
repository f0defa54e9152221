#pragma once

#include "model/ports.h"

namespace zeilade {

// The local wall clock and a monotonic nanosecond counter.
class QtClock final : public Clock {
 public:
  TimeOfDay LocalTime() override;
  std::uint64_t HighResolutionCounter() override;
};

}  // namespace zeilade
