#include "model/safe_text.h"

#include <gtest/gtest.h>

#include <string>

namespace zeilade {
namespace {

TEST(SafeText, ControlCharactersAreShownEscapedAndOrdinaryTextAsItIs) {
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"''abc''", "''abc''"},
      {"Spielstände für Jürgen \u2026", "Spielstände für Jürgen \u2026"},
      {"\x1B]0;owned\x07", "\\x1B]0;owned\\x07"},  // retitles a terminal
      {"\x1B[2J", "\\x1B[2J"},                     // clears it
      {"a\r\nb\tc\x7F", "a\\r\\nb\\tc\\x7F"},
      {"\xC2\x9B"
       "2J",
       "\\u009B2J"},  // the one-character CSI, as UTF-8
      {"\x9B"
       "2J",
       "\\x9B2J"},                // and as a lone byte of 8-bit text
      {"Nr. \xE4", "Nr. \\xE4"},  // 8-bit text is no valid UTF-8
      {"\xE2\x80\xAE"
       "dlz.exe",
       "\\u202Edlz.exe"},          // right-to-left override
      {"\xC0\xAF", "\\xC0\\xAF"},  // an overlong slash
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EscapeControlCharacters(c.text), c.shown) << c.text;
    EXPECT_EQ(EscapeControlCharacters(c.shown), c.shown) << "escaping twice";
  }
}

TEST(SafeText, AnExcerptQuotesAtMostFortyCharacters) {
  EXPECT_EQ(QuotedExcerpt(std::string(40, 'x')), std::string(40, 'x'));
  EXPECT_EQ(QuotedExcerpt(std::string(10'000'000, '9')), std::string(40, '9') + "\u2026");
  // Characters, not bytes: umlauts count once, an escape counts as the one it shows.
  EXPECT_EQ(QuotedExcerpt(std::string(20, '\x1B') + "\u00e4\u00e4", 21), [] {
    std::string shown;
    for (int i = 0; i < 20; ++i) shown += "\\x1B";
    return shown + "\u00e4\u2026";
  }());
}

}  // namespace
}  // namespace zeilade
