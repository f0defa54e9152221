#pragma once

#include <span>
#include <string>

#include "cli/console.h"

namespace zeilade::cli {

// The whole tool: `words` are the arguments after the program's name. Every
// failure ends as one German line on console.err and status 2; nothing
// escapes as an exception.
int RunCli(std::span<const std::string> words, Console& console);

}  // namespace zeilade::cli
