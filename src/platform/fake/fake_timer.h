#pragma once

#include "platform/timer.h"

namespace zeilade {

// A timer that ticks only when the test says so.
class FakeTimer final : public Timer {
 public:
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  bool Enabled() const override { return enabled_; }

  // One tick, delivered only while enabled, as a real timer would.
  void Tick() {
    if (enabled_ && OnTimer) OnTimer();
  }
  // Ticks until the timer stops; returns the number of ticks (at most limit).
  int RunOut(int limit = 1000) {
    int ticks = 0;
    while (enabled_ && ticks < limit) {
      Tick();
      ++ticks;
    }
    return ticks;
  }

 private:
  bool enabled_ = false;
};

}  // namespace zeilade
