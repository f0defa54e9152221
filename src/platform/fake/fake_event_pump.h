#pragma once

#include <functional>

#include "platform/event_pump.h"

namespace zeilade {

// Counts the times pending events are let through and runs what the test
// queued for that moment (a key press during a solver run, say).
class FakeEventPump final : public EventPump {
 public:
  int calls = 0;
  std::function<void(int call)> onProcess;

  void ProcessPendingEvents() override {
    ++calls;
    if (onProcess) onProcess(calls);
  }
};

}  // namespace zeilade
