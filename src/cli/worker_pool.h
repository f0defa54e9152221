#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "worker/stop_token.h"

namespace zeilade::cli {

// Does item `index` of a run; false when it was cut short by the run's stop
// and is not finished.
using ItemWork = std::function<bool(int index)>;

// Makes a worker's own state (a search table, a game) on the worker's thread
// and returns what does one item with it. May throw, as when memory runs
// out: that worker then does not take part.
using WorkerSetup = std::function<ItemWork()>;

// Called now and then from the calling thread while the workers run.
using ProgressSink = std::function<void(int done, int total)>;

// How a run went: which items finished, and why it ended early, if it did.
struct PoolRun {
  std::vector<char> finished;  // per item
  int threadsAsked = 0;
  int threadsRun = 0;
  std::string threadsShortfall;  // German: why fewer threads ran; empty when all did
  int signal = 0;                // SIGINT or SIGTERM that stopped the run, else 0
  std::string failure;           // German line of the first failure, else empty

  int FinishedCount() const;
  bool Complete() const { return FinishedCount() == static_cast<int>(finished.size()); }
};

// Runs items 0 .. total-1 on up to `jobs` worker threads (never more than
// items), each taking the next item until none is left. Every item finishes
// or the run stops early, and then what finished is kept:
// - SIGINT or SIGTERM stops it: both are held back from every thread of the
//   run and taken by the calling thread, which requests `stop`; long items
//   watch its token and return false.
// - A worker's failure stops it, told as one German line.
// - A thread that cannot be started, or whose setup fails, leaves the work
//   to the others; when none starts, a GermanError is thrown before any
//   item has run.
PoolRun RunWorkerPool(int total, int jobs, const WorkerSetup& setup, StopSource& stop,
                      const ProgressSink& progress = {});

// The line a command shows when fewer threads ran than were asked for.
std::string ThreadsShortfallLine(const PoolRun& run);

// The exit status of a command stopped by `signal`: 128 + its number.
int SignalExitStatus(int signal);

}  // namespace zeilade::cli
