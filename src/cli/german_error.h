#pragma once

#include <stdexcept>

namespace zeilade::cli {

// A failure of the command line's own whose text is a finished German
// message for the player, written as it stands to the error stream. What
// the libraries throw carries data and is worded in failure_text.h.
class GermanError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace zeilade::cli
