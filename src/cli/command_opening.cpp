/*
 * Holds the steps that commands share before their own work: parsing, help, the one positional
 * word, and reading the seed and the number of jobs.
 */
#include "cli/command_opening.h"

#include <algorithm>

#include "cli/progress_bar.h"
#include "cli/usage_error.h"

namespace zeilade::cli {

std::optional<Arguments> OpenCommand(Words words, const CommandSyntax& syntax, Console& console) {
  Arguments arguments = ParseArguments(words, syntax.options);
  // Asked before the positional words are counted: ParseArguments returns early for help and
  // leaves them empty.
  if (arguments.help) {
    console.out << syntax.help;
    return std::nullopt;
  }
  RequirePositional(arguments, 1, syntax.positionalName);
  return arguments;
}

std::uint32_t RequiredSeed(const Arguments& arguments) {
  const std::optional<std::string> text = arguments.Value("--seed");
  if (!text) throw UsageError("Die Option --seed fehlt");
  return ParseSeed(*text);
}

int RequestedJobs(const Arguments& arguments) {
  const std::optional<std::string> text = arguments.Value("--jobs");
  // The default is capped too, so many cores cannot lead past the limit for a typed value.
  return text ? ParseCount("--jobs", *text, 1, kMostJobs) : std::min(DefaultJobs(), kMostJobs);
}

}  // namespace zeilade::cli
