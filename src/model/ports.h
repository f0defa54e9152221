#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

namespace zeilade {

struct TimeOfDay {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  int milliseconds = 0;
};

// Where the game reads the time: the local wall clock for game numbers, a
// high-resolution counter to reseed the generator after every deal, and the
// calendar time the statistics give each game.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual TimeOfDay LocalTime() = 0;
  virtual std::uint64_t HighResolutionCounter() = 0;
  // Seconds since 1970-01-01 UTC. Clocks whose callers keep no statistics
  // need not say it; a clock under test does.
  virtual std::int64_t SecondsSinceEpoch() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
  }
};

// The warning sound and a modal information box with one OK button, for
// those who tell the player something; the rules themselves never do.
class Notices {
 public:
  virtual ~Notices() = default;
  virtual void Beep() = 0;
  virtual void Notify(std::string_view text) = 0;
};

}  // namespace zeilade
