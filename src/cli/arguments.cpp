/*
 * Splits a command's words into positional arguments and options, and turns number texts into
 * integers within fixed limits. ParseArguments goes over the words twice: first only to look for a
 * request for help, then to sort them and check each option against the command's table. The
 * number parsers share ParseBounded, which returns the kind of mistake instead of throwing, so
 * that each caller can word its own UsageError.
 */
#include "cli/arguments.h"

#include <algorithm>

#include "cli/usage_error.h"
#include "model/safe_text.h"

namespace zeilade::cli {
namespace {

std::string Quoted(std::string_view text) {
  return "\"" + QuotedExcerpt(text) + "\"";
}

enum class NumberProblem { None, NotANumber, OutOfRange };

// Stops accumulating once past max, so no length of digits can overflow.
NumberProblem ParseBounded(std::string_view text, std::uint64_t min, std::uint64_t max,
                           std::uint64_t& value) {
  // Must come first: the loop subtracts '0' from each character without looking at it. An empty
  // text is refused here too.
  if (!LooksLikeNumber(text)) return NumberProblem::NotANumber;
  value = 0;
  for (const char c : text) {
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
    // With max 65535 the text "65536" stands at 6553 after four digits and stops here at the
    // fifth. Leading zeros do no harm: "0007" is 7.
    if (value > max) return NumberProblem::OutOfRange;
  }
  // The lower bound can be judged only after the last digit, since the value grows on the way:
  // "12" passes through 1.
  return value < min ? NumberProblem::OutOfRange : NumberProblem::None;
}

const OptionSpec* FindOption(std::span<const OptionSpec> known, std::string_view name) {
  const auto it = std::find_if(known.begin(), known.end(),
                               [&](const OptionSpec& option) { return option.name == name; });
  // The pointer leads into the caller's table and is valid only as long as that table.
  return it == known.end() ? nullptr : &*it;
}

}  // namespace

std::optional<std::string> Arguments::Value(std::string_view name) const {
  const auto it = options.find(name);
  // Nothing means that the option was not given. A flag, or an option written as "--name=", yields
  // an empty string instead.
  if (it == options.end()) return std::nullopt;
  return it->second;
}

Arguments ParseArguments(std::span<const std::string> words, std::span<const OptionSpec> known) {
  Arguments arguments;
  // Help first, so that it is shown even beside a mistake; a value of an
  // option and what follows "--" are no request for help.
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word == "--") break;
    if (word == "--help" || word == "-h") {
      arguments.help = true;
      return arguments;
    }
    // The whole word is looked up, so "--seed=5" is not found and skips nothing; its value is in
    // the same word. For "--seed 5" the next word is stepped over.
    const OptionSpec* option = FindOption(known, word);
    if (option && option->takesValue) ++i;
  }
  bool optionsEnded = false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    // One dash does not make an option: "-5" or "-x" is positional.
    if (optionsEnded || !word.starts_with("--")) {
      arguments.positional.push_back(word);
      continue;
    }
    if (word == "--") {
      optionsEnded = true;
      continue;
    }
    const std::size_t equals = word.find('=');
    // Without '=' the position is npos and substr returns the whole word, so "--seed" and
    // "--seed=5" give the same name.
    const std::string name = word.substr(0, equals);
    const OptionSpec* option = FindOption(known, name);
    if (!option) throw UsageError("Unbekannte Option " + Quoted(name));
    // Needed because emplace below would silently keep the first value. The name has matched the
    // table by now, so it is shown without Quoted.
    if (arguments.Has(name)) throw UsageError("Die Option " + name + " ist doppelt angegeben");
    std::string value;
    if (!option->takesValue) {
      if (equals != std::string::npos)
        throw UsageError("Die Option " + name + " nimmt keinen Wert an");
    } else if (equals != std::string::npos) {
      // Only the first '=' separates: "--out=a=b" has the value "a=b", and "--out=" an empty one.
      value = word.substr(equals + 1);
    } else if (i + 1 < words.size()) {
      // The next word whatever it is, as getopt takes it: "--out --help"
      // names a file "--help".
      value = words[++i];
    } else {
      throw UsageError("Die Option " + name + " braucht einen Wert");
    }
    arguments.options.emplace(name, std::move(value));
  }
  return arguments;
}

void RequirePositional(const Arguments& arguments, std::size_t count, std::string_view what) {
  if (arguments.positional.size() < count) throw UsageError(std::string(what) + " fehlt");
  if (arguments.positional.size() > count)
    throw UsageError("Unerwartetes Argument " + Quoted(arguments.positional[count]));
}

bool LooksLikeNumber(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::uint16_t ParseGameNumber(std::string_view text) {
  std::uint64_t value = 0;
  switch (ParseBounded(text, 0, 65535, value)) {
    case NumberProblem::NotANumber:
      throw UsageError(Quoted(text) + " ist keine Spielnummer (erlaubt: 0 bis 65535)");
    case NumberProblem::OutOfRange:
      throw UsageError("Die Spielnummer " + QuotedExcerpt(text) +
                       " liegt nicht zwischen 0 und 65535");
    case NumberProblem::None:
      break;
  }
  // Loses nothing, as only values up to 65535 get past the switch.
  return static_cast<std::uint16_t>(value);
}

std::uint32_t ParseSeed(std::string_view text) {
  std::uint64_t value = 0;
  switch (ParseBounded(text, 0, 4294967295u, value)) {
    case NumberProblem::NotANumber:
      throw UsageError(Quoted(text) + " ist kein Startwert (erlaubt: 0 bis 4294967295)");
    case NumberProblem::OutOfRange:
      throw UsageError("Der Startwert " + QuotedExcerpt(text) +
                       " liegt nicht zwischen 0 und 4294967295");
    case NumberProblem::None:
      break;
  }
  return static_cast<std::uint32_t>(value);
}

int ParseCount(std::string_view option, std::string_view text, int min, int max) {
  std::uint64_t value = 0;
  const std::string range = std::to_string(min) + " bis " + std::to_string(max);
  // The limits are compared as unsigned numbers, so min and max must not be negative. With max an
  // int, the result fits the cast at the end.
  switch (
      ParseBounded(text, static_cast<std::uint64_t>(min), static_cast<std::uint64_t>(max), value)) {
    case NumberProblem::NotANumber:
      throw UsageError(std::string(option) + ": " + Quoted(text) +
                       " ist keine Zahl (erlaubt: " + range + ")");
    case NumberProblem::OutOfRange:
      throw UsageError(std::string(option) + ": " + QuotedExcerpt(text) + " liegt nicht zwischen " +
                       std::to_string(min) + " und " + std::to_string(max));
    case NumberProblem::None:
      break;
  }
  return static_cast<int>(value);
}

GameRange ParseGameRange(std::string_view text) {
  const std::size_t dash = text.find('-');
  // The missing dash is tested first, since dash + 1 means nothing without one. In "1-2-3" the
  // second half is "2-3" and in "-5" the first half is empty; both are refused here.
  if (dash == std::string_view::npos || !LooksLikeNumber(text.substr(0, dash)) ||
      !LooksLikeNumber(text.substr(dash + 1)))
    throw UsageError("Der Bereich " + Quoted(text) +
                     " ist ungültig (erwartet: A-B, zum Beispiel 1-9999)");
  // Both halves are known to be digits, so only their size can still be wrong: "1-70000" is
  // reported as the game number 70000, not as a bad range.
  const GameRange range{ParseGameNumber(text.substr(0, dash)),
                        ParseGameNumber(text.substr(dash + 1))};
  // Equal ends are allowed: "5-5" is a range of one game.
  if (range.first > range.last)
    throw UsageError("Der Bereich " + Quoted(text) + " ist leer: " + std::to_string(range.first) +
                     " liegt hinter " + std::to_string(range.last));
  return range;
}

}  // namespace zeilade::cli
