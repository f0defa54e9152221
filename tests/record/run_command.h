#pragma once

#include <stdexcept>
#include <string>

#include "platform/dialogs.h"

namespace zeilade::testing {

// What the window does around every command: a runtime error ends the
// command and shows its text with a full stop in the standard error box.
template <typename Command>
void RunCommand(Dialogs& dialogs, Command&& command) {
  try {
    command();
  } catch (const std::runtime_error& error) {
    dialogs.ErrorBox(std::string(error.what()) + ".");
  }
}

}  // namespace zeilade::testing
