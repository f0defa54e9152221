/*
 * Relays QTimer timeouts to OnTimer while enabled.
 */
#include "platform/picture/qt_timer.h"

namespace zeilade {

QtTimer::QtTimer(int intervalMs) {
  timer_.setInterval(intervalMs);
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    // Calling an empty std::function would throw.
    if (OnTimer) OnTimer();
  });
}

void QtTimer::SetEnabled(bool enabled) {
  // Calling start() on an active QTimer would restart its interval.
  if (enabled == timer_.isActive()) return;
  if (enabled) {
    timer_.start();
  } else {
    timer_.stop();
  }
}

}  // namespace zeilade
