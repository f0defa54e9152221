/*
 * Handles how a run over many games is shown while it works and how it ends. The bar is drawn
 * during the run, ReportUnfinished adds its line within the command's report, and RangeExitStatus
 * comes last and settles the exit status.
 */
#include "cli/range_report.h"

#include <signal.h>

#include <string>

#include "cli/progress_bar.h"
#include "model/safe_text.h"

namespace zeilade::cli {
namespace {

std::string SignalName(int signal) {
  if (signal == SIGINT) return "SIGINT";
  if (signal == SIGTERM) return "SIGTERM";
  return "Signal " + std::to_string(signal);
}

}  // namespace

ProgressSink ProgressBarFor(Console& console) {
  if (!console.errIsTerminal) return {};
  // The sink keeps a reference, so the console must outlive the run.
  return [&console](int done, int total) { DrawProgressBar(console.err, done, total); };
}

void ReportUnfinished(const PoolRun& run, Console& console) {
  if (run.signal == 0 && run.failure.empty()) return;
  console.out << "Abgebrochen" << (run.signal != 0 ? " durch " + SignalName(run.signal) : "")
              << ": " << run.FinishedCount() << " von " << run.finished.size()
              << " Spielen fertig, nur sie sind gezählt\n";
}

int RangeExitStatus(const PoolRun& run, int status, std::string_view command, Console& console) {
  const std::string prefix = "zeilade-cli " + std::string(command) + ": ";
  // With no thread run at all there is no shortfall line.
  if (run.threadsRun > 0 && run.threadsRun < run.threadsAsked)
    console.err << prefix << EscapeControlCharacters(ThreadsShortfallLine(run)) << '\n';
  if (!run.failure.empty()) console.err << prefix << EscapeControlCharacters(run.failure) << '\n';
  // A signal outranks a failure in the status, though the failure's line has been printed already.
  if (run.signal != 0) return SignalExitStatus(run.signal);
  return run.failure.empty() ? status : kExitError;
}

}  // namespace zeilade::cli
