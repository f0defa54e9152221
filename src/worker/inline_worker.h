#pragma once

#include <utility>

#include "worker/worker.h"

namespace zeilade {

// A worker that runs the job on the owner's thread, at once: Start returns
// when the job has ended, each report having run as it was made. For the
// command line and for tests, which want a run's steps in a fixed order.
// BetweenReports runs after every report, where a real owner's thread would
// handle its other events (a key press, a command).
class InlineWorker final : public Worker {
 public:
  InlineWorker() = default;
  explicit InlineWorker(Call betweenReports) : betweenReports_(std::move(betweenReports)) {}

  bool Start(Job job, Failure onFailure = {}) override {
    if (busy_) return false;
    busy_ = true;
    live_ = true;
    stop_ = StopSource();
    const Report report = [this](Call call) {
      if (!live_) return;
      call();
      if (live_ && betweenReports_) betweenReports_();
    };
    try {
      job(stop_.get_token(), report);
    } catch (...) {
      busy_ = false;
      if (!onFailure) throw;
      onFailure(std::current_exception());
      return true;
    }
    busy_ = false;
    return true;
  }
  void RequestStop() override { stop_.request_stop(); }
  // Called from inside a report, the job ends at its next look at the token.
  void Stop() override {
    live_ = false;
    stop_.request_stop();
  }
  bool Busy() const override { return busy_; }

 private:
  Call betweenReports_;
  StopSource stop_;
  bool busy_ = false;
  bool live_ = false;
};

}  // namespace zeilade
