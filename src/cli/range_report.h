#pragma once

#include <string_view>

#include "cli/console.h"
#include "cli/worker_pool.h"

namespace zeilade::cli {

// The progress bar of a range on a terminal's error stream, or nothing.
ProgressSink ProgressBarFor(Console& console);

// A line on the output when the run stopped before its end (a signal or a
// failure): how many games finished, which the figures around it count.
void ReportUnfinished(const PoolRun& run, Console& console);

// Ends the report of a range: on the error stream, a line when fewer
// threads ran than were asked for and the line of a failure. Returns the
// exit status: 128 + the signal that stopped the run, 2 after a failure,
// otherwise `status`.
int RangeExitStatus(const PoolRun& run, int status, std::string_view command, Console& console);

}  // namespace zeilade::cli
