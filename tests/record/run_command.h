#pragma once

#include <stdexcept>
#include <string>

#include "catalogue/error_box_text.h"
#include "platform/dialogs.h"

namespace zeilade::testing {

// What the window does around every command: an error ends the command and
// shows the window's text for it in the standard error box.
template <typename Command>
void RunCommand(Dialogs& dialogs, Command&& command) {
  try {
    command();
  } catch (...) {
    dialogs.ErrorBox(catalogue::ErrorBoxText());
  }
}

}  // namespace zeilade::testing
