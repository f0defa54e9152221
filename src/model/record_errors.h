#pragma once

#include <string>
#include <string_view>

#include "model/german_error.h"
#include "model/safe_text.h"

namespace zeilade {

// Text that should have been a whole number. The window's error box adds the
// closing full stop, so the message carries none. A long or unruly text is
// quoted shortened and escaped (safe_text.h).
class ConversionError : public GermanError {
 public:
  explicit ConversionError(std::string_view text)
      : GermanError("''" + QuotedExcerpt(text) + "'' ist kein gültiger Integer-Wert") {}
};

// A record that parses but cannot be replayed on the board: a cell off the
// board, more moves than the record holds, or a game number beyond 16 bits.
// The message names the line so the player can find it in the file.
class RecordRefused : public GermanError {
 public:
  using GermanError::GermanError;
};

}  // namespace zeilade
