#pragma once

#include <optional>
#include <ostream>
#include <string>

namespace zeilade {

// What the game's command line asks for: `zeilade [--help | --version] [FILE]`.
struct StartArguments {
  // Set when the program ends at once with this status: 0 after --help or
  // --version, 2 after a bad argument.
  std::optional<int> exitStatus;
  // The record to open once the window is up, byte for byte as given.
  std::optional<std::string> recordPath;
};

// Reads the arguments after argv[0] before Qt starts, so --help, --version
// and a bad argument are answered without a display. Help and version go to
// `out`; a bad argument is one German line on `err`. Qt's own options
// (-platform, -style ...) are not taken: its environment variables do that.
StartArguments ReadStartArguments(int argc, const char* const* argv, std::ostream& out,
                                  std::ostream& err);

// Flushes the help or version text from standard output (`out` is
// std::cout). When it could not all be written (a full disk, a closed
// descriptor), says so in one German line on `err` and returns 2;
// otherwise `status`.
int FinishStartOutput(int status, std::ostream& out, std::ostream& err);

}  // namespace zeilade
