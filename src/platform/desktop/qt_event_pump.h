#pragma once

#include "model/ports.h"

namespace zeilade {

// Handles every pending event of the Qt event loop once.
class QtEventPump final : public EventPump {
 public:
  void ProcessPendingEvents() override;
};

}  // namespace zeilade
