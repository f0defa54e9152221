#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zeilade::cli {

struct OptionSpec {
  std::string_view name;  // with its dashes: "--seed"
  bool takesValue = false;
};

// A command's arguments split into positional words and its known options.
// "--name value" and "--name=value" are both accepted.
struct Arguments {
  std::vector<std::string> positional;
  std::map<std::string, std::string, std::less<>> options;  // flags map to ""
  bool help = false;

  bool Has(std::string_view name) const { return options.find(name) != options.end(); }
  std::optional<std::string> Value(std::string_view name) const;
};

// Throws UsageError for an unknown option, a missing value or an option given
// twice. An option's value is the word after it, whatever it looks like, and
// "--" ends the options: every word after it is positional. "--help" or "-h"
// anywhere else sets help and stops the checks, so help is shown even beside
// a mistake.
Arguments ParseArguments(std::span<const std::string> words, std::span<const OptionSpec> known);

// Exactly `count` positional words, else a UsageError naming what is
// missing (`what`) or the first word too many.
void RequirePositional(const Arguments& arguments, std::size_t count, std::string_view what);

// Whole decimal numbers, digits only. Each throws UsageError with a German
// line naming the text and the allowed range.
std::uint16_t ParseGameNumber(std::string_view text);
std::uint32_t ParseSeed(std::string_view text);
int ParseCount(std::string_view option, std::string_view text, int min, int max);

// True when the text is meant as a game number rather than a file name:
// nothing but digits (a file called "123" is reached as "./123").
bool LooksLikeNumber(std::string_view text);

struct GameRange {
  std::uint16_t first = 0;
  std::uint16_t last = 0;
  int Count() const { return last - first + 1; }
};

// "A-B" with A <= B, both game numbers.
GameRange ParseGameRange(std::string_view text);

}  // namespace zeilade::cli
