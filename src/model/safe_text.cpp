/*
 * Makes text from outside fit to show in a message, in one pass that both public functions share.
 * Escape takes one character at a time from the front: DecodeOne measures it, SteersTheDisplay
 * judges it, and it is either copied byte for byte or spelled out by AppendEscaped. The two
 * callers differ only in the character limit.
 */
#include "model/safe_text.h"

#include <cstdint>
#include <cstdio>

namespace zeilade {
namespace {

// The length of the well-formed UTF-8 sequence at the start of `text` and
// its code point, or 0 when the first byte starts none.
std::size_t DecodeOne(std::string_view text, char32_t& code) {
  // The first byte is read unchecked, so the text must not be empty; the loop in Escape sees to
  // that.
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t first = byte(0);
  std::size_t length;
  char32_t min;
  if (first < 0x80) {
    code = first;
    // C0 and C1 are left out because they could only start an overlong form of an ASCII character.
    return 1;
  } else if (first >= 0xC2 && first <= 0xDF) {
    length = 2, code = first & 0x1F, min = 0x80;
  } else if (first >= 0xE0 && first <= 0xEF) {
    length = 3, code = first & 0x0F, min = 0x800;
  } else if (first >= 0xF0 && first <= 0xF4) {
    length = 4, code = first & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    code = code << 6 | (byte(i) & 0x3F);
  }
  // The lead byte alone does not rule out overlong forms: E0 80 80 decodes to 0, below the minimum
  // 0x800, and is refused. Surrogates and values past the Unicode range fail here too.
  if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

bool SteersTheDisplay(char32_t code) {
  return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x200E || code == 0x200F ||
         (code >= 0x2028 && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

void AppendEscaped(std::string& out, char32_t code, bool rawByte) {
  char text[12];
  if (code == '\n') {
    out += "\\n";
  } else if (code == '\r') {
    out += "\\r";
  } else if (code == '\t') {
    out += "\\t";
  } else if (rawByte || code < 0x80) {
    std::snprintf(text, sizeof text, "\\x%02X", static_cast<unsigned>(code));
    out += text;
  } else {
    std::snprintf(text, sizeof text, "\\u%04X", static_cast<unsigned>(code));
    out += text;
  }
}

std::string Escape(std::string_view text, std::size_t maxCharacters) {
  std::string out;
  std::size_t characters = 0;
  while (!text.empty()) {
    // Tested only while text remains, so a text of exactly the limit gets no ellipsis. An escape
    // counts as one character, so the result can be longer than the limit.
    if (characters == maxCharacters) {
      out += "\u2026";
      break;
    }
    ++characters;
    char32_t code = 0;
    const std::size_t length = DecodeOne(text, code);
    if (length == 0) {
      AppendEscaped(out, static_cast<std::uint8_t>(text.front()), /*rawByte=*/true);
      // Only one byte is dropped, so decoding resumes at the very next one and a valid character
      // after a broken sequence survives.
      text.remove_prefix(1);
      continue;
    }
    if (SteersTheDisplay(code))
      AppendEscaped(out, code, /*rawByte=*/false);
    else
      out.append(text.substr(0, length));
    text.remove_prefix(length);
  }
  return out;
}

}  // namespace

std::string EscapeControlCharacters(std::string_view text) {
  return Escape(text, std::string_view::npos);
}

std::string QuotedExcerpt(std::string_view text, std::size_t maxCharacters) {
  return Escape(text, maxCharacters);
}

}  // namespace zeilade
