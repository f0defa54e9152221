#pragma once

#include <stdexcept>
#include <string>

#include "platform/dialogs.h"
#include "files/failure_text.h"

namespace zeilade::testing {

// What the window does around every command: a runtime error ends the
// command and shows its text with a full stop in the standard error box.
template <typename Command>
void RunCommand(Dialogs& dialogs, Command&& command) {
  try {
    command();
  } catch (...) {
    dialogs.ErrorBox(CurrentFailureText() + ".");
  }
}

}  // namespace zeilade::testing
