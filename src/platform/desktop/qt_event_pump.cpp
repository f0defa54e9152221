/*
 * Delivers the events already waiting, user input included, without blocking for more.
 */
#include "platform/desktop/qt_event_pump.h"

#include <QCoreApplication>

namespace zeilade {

void QtEventPump::ProcessPendingEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace zeilade
