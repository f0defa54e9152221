#pragma once

#include <ostream>

namespace zeilade::cli {

// Where a command writes: its output, its errors, and whether the error
// stream is a terminal (only then is a progress bar worth drawing there).
struct Console {
  std::ostream& out;
  std::ostream& err;
  bool errIsTerminal = false;
};

// Exit statuses shared by every command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitNo = 1;  // ran fine, but the answer is "no"
inline constexpr int kExitError = 2;
inline constexpr int kExitUndecided = 3;  // solve: the budget ran out first

}  // namespace zeilade::cli
