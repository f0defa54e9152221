#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/console.h"

namespace zeilade::cli {

// What a command says about its arguments: every command takes one
// positional argument and some options.
struct CommandSyntax {
  std::string_view help;                // the text "--help" shows
  std::span<const OptionSpec> options;  // the options it knows
  std::string_view positionalName;      // named when it is missing: "Die Spielnummer"
};

// The opening every command shares. Shows the help and returns nothing when
// "--help" was asked for; otherwise returns the parsed arguments with exactly
// one positional word. A wrong argument throws UsageError.
std::optional<Arguments> OpenCommand(Words words, const CommandSyntax& syntax, Console& console);

// The value of "--seed", which hint and play cannot do without.
std::uint32_t RequiredSeed(const Arguments& arguments);

// The most worker threads "--jobs" may ask for, in every command.
inline constexpr int kMostJobs = 256;

// The value of "--jobs", 1 to kMostJobs; without it, one thread per core.
int RequestedJobs(const Arguments& arguments);

}  // namespace zeilade::cli
