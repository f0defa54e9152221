#pragma once

#include <string>
#include <string_view>

namespace zeilade::web {

// The text as a JSON string literal, quotes included. The texts handed to
// the page are valid UTF-8 already (the record's excerpts are escaped), so
// only quotes, backslashes and control characters need escaping.
inline std::string JsonString(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      out += "\\u00";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out += c;
    }
  }
  out += '"';
  return out;
}

}  // namespace zeilade::web
