/*
 * Turns raw file bytes into UTF-8 text, cuts that text into lines, and joins lines back into text.
 * Decoding has to come before splitting, because the splitter looks at single bytes; in UTF-8 a CR
 * or LF byte is never part of a longer character. The functions share no state. Joining then
 * splitting can lose a trailing empty line: "a" and "" join to "a\r\n", which splits to "a" alone.
 */
#include "files/text_lines.h"

#include <cstdint>

namespace zeilade {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";
constexpr char32_t kReplacement = 0xFFFD;

// Expects a code point up to 0x10FFFF that is not a surrogate; nothing here checks, DecodeUtf16
// sees to it.
void AppendUtf8(std::string& out, char32_t code) {
  auto byte = [&out](char32_t value) { out.push_back(static_cast<char>(value)); };
  if (code < 0x80) {
    byte(code);
  } else if (code < 0x800) {
    byte(0xC0 | (code >> 6));
    byte(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    byte(0xE0 | (code >> 12));
    byte(0x80 | ((code >> 6) & 0x3F));
    byte(0x80 | (code & 0x3F));
  } else {
    byte(0xF0 | (code >> 18));
    byte(0x80 | ((code >> 12) & 0x3F));
    byte(0x80 | ((code >> 6) & 0x3F));
    byte(0x80 | (code & 0x3F));
  }
}

// Surrogate pairs are joined; a lone surrogate or an odd last byte becomes
// the replacement character rather than ending the text.
std::string DecodeUtf16(std::string_view bytes, bool bigEndian) {
  // Needs at + 1 inside the bytes. Going through unsigned char keeps bytes from 0x80 up from
  // sign-extending into the other half.
  auto unit = [&](std::size_t at) -> char32_t {
    const auto first = static_cast<unsigned char>(bytes[at]);
    const auto second = static_cast<unsigned char>(bytes[at + 1]);
    return bigEndian ? char32_t(first << 8 | second) : char32_t(second << 8 | first);
  };
  std::string out;
  out.reserve(bytes.size());
  std::size_t at = 0;
  while (at + 1 < bytes.size()) {
    const char32_t high = unit(at);
    at += 2;
    if (high < 0xD800 || high > 0xDFFF) {
      AppendUtf8(out, high);
    } else if (high <= 0xDBFF && at + 1 < bytes.size() && unit(at) >= 0xDC00 &&
               unit(at) <= 0xDFFF) {
      const char32_t low = unit(at);
      at += 2;
      // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      AppendUtf8(out, 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00));
    } else {
      // Only the lone unit is consumed, so an ordinary character after it is still decoded.
      AppendUtf8(out, kReplacement);
    }
  }
  if (at < bytes.size()) AppendUtf8(out, kReplacement);
  return out;
}

}  // namespace

std::string DecodeTextBytes(std::string_view bytes) {
  if (bytes.starts_with(kUtf8Mark)) return std::string(bytes.substr(kUtf8Mark.size()));
  if (bytes.starts_with(kUtf16LeMark)) return DecodeUtf16(bytes.substr(2), /*bigEndian=*/false);
  if (bytes.starts_with(kUtf16BeMark)) return DecodeUtf16(bytes.substr(2), /*bigEndian=*/true);
  return std::string(bytes);
}

std::vector<std::string> SplitTextLines(std::string_view text, const WantsMoreLines& wantsMore) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // The callback is asked before each line, the first included, when the list is still empty.
  while (start < text.size() && (!wantsMore || wantsMore(lines))) {
    const std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
    // Without this, CR LF would yield an extra empty line.
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  return lines;
}

std::string JoinTextLines(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += lines[i];
  }
  return text;
}

}  // namespace zeilade
