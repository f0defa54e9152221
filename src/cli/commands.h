#pragma once

#include <span>
#include <string>

#include "cli/console.h"

namespace zeilade::cli {

// Each command takes the words after its name and returns the exit status.
// A wrong argument throws UsageError; RunCli turns it into one line on the
// error stream and status 2.
using Words = std::span<const std::string>;

int RunDeal(Words words, Console& console);
int RunCheck(Words words, Console& console);
int RunHint(Words words, Console& console);
int RunPlay(Words words, Console& console);
int RunStats(Words words, Console& console);
int RunSolve(Words words, Console& console);
int RunPlayerStatistics(Words words, Console& console);

}  // namespace zeilade::cli
