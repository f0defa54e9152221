#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace zeilade {

// Text that should have been a whole number. The window's error box adds the
// closing full stop, so the message carries none.
class ConversionError : public std::runtime_error {
 public:
  explicit ConversionError(std::string_view text)
      : std::runtime_error("''" + std::string(text) + "'' ist kein gültiger Integer-Wert") {}
};

// A record that parses but cannot be replayed on the board: a cell off the
// board, more moves than the record holds, or a game number beyond 16 bits.
// The message names the line so the player can find it in the file.
class RecordRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace zeilade
