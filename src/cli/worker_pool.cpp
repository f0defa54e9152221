#include "cli/worker_pool.h"

#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <mutex>
#include <system_error>

#include "cli/failure_text.h"
#include "cli/german_error.h"
#include "worker/joined_thread.h"

namespace zeilade::cli {
namespace {

// The calling thread looks for signals and finished workers this often, and
// redraws the progress every tenth time.
constexpr long kPollNanoseconds = 10'000'000;
constexpr int kPollsPerProgress = 10;

// Why the system refused a thread. It says EAGAIN both for a limit on the
// user's processes and for memory it cannot map for the thread's stack, so
// the German line names both rather than "try again later".
std::string ThreadStartReason(const std::system_error& error) {
  if (error.code().value() == EAGAIN)
    return "Die Grenze für Prozesse und Threads oder der Arbeitsspeicher ist erschöpft";
  return SystemReason(error.code().value());
}

// SIGINT and SIGTERM held back in the calling thread, and so in every thread
// it starts, while this lives; the calling thread takes them with
// sigtimedwait. The mask is restored afterwards.
class StopSignals {
 public:
  StopSignals() {
    sigemptyset(&set_);
    sigaddset(&set_, SIGINT);
    sigaddset(&set_, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &set_, &previous_);
  }
  ~StopSignals() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // Waits up to `nanoseconds`; the signal taken, or 0.
  int Wait(long nanoseconds = kPollNanoseconds) const {
    const timespec wait{0, nanoseconds};
    const int signal = sigtimedwait(&set_, nullptr, &wait);
    return signal > 0 ? signal : 0;
  }

 private:
  sigset_t set_;
  sigset_t previous_;
};

}  // namespace

int PoolRun::FinishedCount() const {
  return static_cast<int>(std::count(finished.begin(), finished.end(), char{1}));
}

PoolRun RunWorkerPool(int total, int jobs, const WorkerSetup& setup, StopSource& stop,
                      const ProgressSink& progress) {
  PoolRun run;
  run.finished.assign(static_cast<std::size_t>(total), 0);
  run.threadsAsked = std::clamp(jobs, 1, std::max(total, 1));
  if (total <= 0) return run;

  std::atomic<int> next{0};
  std::atomic<int> done{0};
  std::atomic<int> working{0};  // workers that got past their setup
  std::atomic<int> finishedWorkers{0};
  std::mutex mutex;  // guards the texts below
  std::string setupFailure;

  const auto work = [&] {
    ItemWork item;
    try {
      item = setup();
      working.fetch_add(1);
    } catch (...) {
      const std::string reason = CurrentFailureText();
      const std::lock_guard lock(mutex);
      if (setupFailure.empty()) setupFailure = reason;
    }
    try {
      for (int index = item ? next.fetch_add(1) : total; index < total && !stop.stop_requested();
           index = next.fetch_add(1)) {
        if (!item(index)) break;
        run.finished[static_cast<std::size_t>(index)] = 1;
        done.fetch_add(1, std::memory_order_release);
      }
    } catch (...) {
      const std::string reason = CurrentFailureText();
      const std::lock_guard lock(mutex);
      if (run.failure.empty()) run.failure = reason;
      stop.request_stop();
    }
    finishedWorkers.fetch_add(1, std::memory_order_release);
  };

  const StopSignals signals;
  std::vector<JoinedThread> workers;
  {
    workers.reserve(static_cast<std::size_t>(run.threadsAsked));
    for (int i = 0; i < run.threadsAsked; ++i) {
      try {
        workers.emplace_back(work);
      } catch (const std::system_error& error) {
        run.threadsShortfall = ThreadStartReason(error);
        break;
      }
    }
    if (workers.empty())
      throw GermanError("Kein Thread ließ sich starten: " + run.threadsShortfall);
    const int started = static_cast<int>(workers.size());
    for (int poll = 0; finishedWorkers.load(std::memory_order_acquire) < started; ++poll) {
      if (progress && poll % kPollsPerProgress == 0)
        progress(done.load(std::memory_order_acquire), total);
      if (const int signal = signals.Wait(); signal != 0 && run.signal == 0) {
        run.signal = signal;
        stop.request_stop();
      }
    }
    workers.clear();  // joins them
    // One that came at the very end still counts, rather than end the
    // program once the mask is restored.
    if (const int signal = signals.Wait(0); signal != 0 && run.signal == 0) run.signal = signal;
  }
  run.threadsRun = working.load();
  if (run.threadsRun < run.threadsAsked && run.threadsShortfall.empty())
    run.threadsShortfall = setupFailure;
  if (run.threadsRun == 0 && run.failure.empty())
    run.failure = "Kein Thread konnte anfangen: " + setupFailure;
  if (progress && run.failure.empty() && run.signal == 0) progress(done.load(), total);
  return run;
}

std::string ThreadsShortfallLine(const PoolRun& run) {
  return "Nur " + std::to_string(run.threadsRun) + " von " + std::to_string(run.threadsAsked) +
         " Threads konnten arbeiten: " + run.threadsShortfall;
}

int SignalExitStatus(int signal) {
  return 128 + signal;
}

}  // namespace zeilade::cli
