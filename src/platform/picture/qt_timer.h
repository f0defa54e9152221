#pragma once

#include <QTimer>

#include "platform/timer.h"

namespace zeilade {

// The window timer of the card flight: a tick every 10 milliseconds on the
// event thread while enabled.
class QtTimer final : public Timer {
 public:
  explicit QtTimer(int intervalMs = 10);

  // Enabling a running timer leaves its ticks undisturbed.
  void SetEnabled(bool enabled) override;
  bool Enabled() const override { return timer_.isActive(); }

 private:
  QTimer timer_;
};

}  // namespace zeilade
