#pragma once

namespace zeilade {

// Stands for the window's event loop handling its pending events once: a
// window under test runs its solver's attempts inline and calls it after
// every attempt.
class EventPump {
 public:
  virtual ~EventPump() = default;
  virtual void ProcessPendingEvents() = 0;
};

}  // namespace zeilade
