/*
 * Holds the two steps behind the catalogue's texts: looking a pattern up and filling it.
 */
#include "catalogue/translation.h"

#include <vector>

namespace zeilade::catalogue {

std::string German(const char* /*context*/, const char* source, const char* /*disambiguation*/) {
  return source;
}

std::string Text(Translate inLanguage, const char* source) {
  return inLanguage("texts", source, nullptr);
}

std::string Fill(const std::string& pattern, std::initializer_list<std::string> arguments) {
  const std::vector<std::string> values(arguments);
  std::string filled;
  filled.reserve(pattern.size());
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    // A '%' at the very end sees '\0' here and is copied as it stands.
    const char next = at + 1 < pattern.size() ? pattern[at + 1] : '\0';
    // A placeholder without an argument stays visible: "%2" with one value remains "%2".
    if (pattern[at] == '%' && next >= '1' && next <= '9' &&
        static_cast<std::size_t>(next - '1') < values.size()) {
      filled += values[static_cast<std::size_t>(next - '1')];
      // Skips the one digit used, so "%10" gives the first value and then "0".
      ++at;
    } else {
      filled += pattern[at];
    }
  }
  return filled;
}

}  // namespace zeilade::catalogue
