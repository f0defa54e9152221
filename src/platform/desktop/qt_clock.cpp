/*
 * Answers the game's clock calls from Qt's local and calendar time and the standard steady clock.
 */
#include "platform/desktop/qt_clock.h"

#include <QDateTime>
#include <QTime>
#include <chrono>

namespace zeilade {

TimeOfDay QtClock::LocalTime() {
  const QTime now = QTime::currentTime();
  return {now.hour(), now.minute(), now.second(), now.msec()};
}

std::uint64_t QtClock::HighResolutionCounter() {
  // Setting the wall clock never moves this one back; its starting point is unspecified.
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(since).count());
}

std::int64_t QtClock::SecondsSinceEpoch() {
  return QDateTime::currentSecsSinceEpoch();
}

}  // namespace zeilade
