#pragma once

#include <stdexcept>

namespace zeilade {

// A failure whose text is a finished German message for the player: shown
// as it stands in the window's error box and on the command line's error
// stream. Anything else that is thrown (out of memory, a library's English
// text) is told in words of our own instead (cli/failure_text.h and the
// window's texts).
class GermanError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace zeilade
