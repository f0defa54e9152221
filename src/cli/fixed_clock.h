#pragma once

#include "model/ports.h"

namespace zeilade::cli {

// The tool never plays the clock's game and sets the generator itself after
// every deal, so the time it reads never matters; a fixed one keeps every
// run reproducible.
class FixedClock final : public Clock {
 public:
  TimeOfDay LocalTime() override { return {}; }
  std::uint64_t HighResolutionCounter() override { return 0; }
};

}  // namespace zeilade::cli
