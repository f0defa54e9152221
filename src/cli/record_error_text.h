#pragma once

#include <string>

#include "model/record_errors.h"

namespace zeilade::cli {

// The German line for a refused record or number, as the game's error box
// words it, without the closing full stop.
std::string RecordErrorText(const RecordError& error);

}  // namespace zeilade::cli
