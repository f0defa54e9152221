#pragma once

#include <functional>

namespace zeilade {

// A window timer: while enabled, OnTimer runs on the event thread at every tick.
class Timer {
 public:
  virtual ~Timer() = default;
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool Enabled() const = 0;

  std::function<void()> OnTimer;
};

}  // namespace zeilade
