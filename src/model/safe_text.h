#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zeilade {

// How many characters of a file's text a message quotes at most.
inline constexpr std::size_t kQuotedCharacters = 40;

// The text with every character that could steer a terminal or break a
// message line shown escaped: control characters as \n, \r, \t or \x1B,
// C1 controls and the bidirectional and line-separator marks as \u009B,
// and a byte that is no part of valid UTF-8 as \xE4. Everything else, such
// as "''abc''", umlauts or an ellipsis, stays as it is, and escaping twice
// changes nothing more.
std::string EscapeControlCharacters(std::string_view text);

// At most maxCharacters characters of the text, escaped as above, with "…"
// after them when the text was longer: for quoting a file's contents or a
// name from outside in a message of bounded length.
std::string QuotedExcerpt(std::string_view text, std::size_t maxCharacters = kQuotedCharacters);

}  // namespace zeilade
