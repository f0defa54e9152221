#pragma once

#include <memory>
#include <utility>

#include "worker/worker.h"

namespace zeilade {

// A worker that keeps each job until its owner runs it (RunHeld), on the
// owner's thread. A held job stands for one still searching on a thread:
// tests change the game meanwhile and see that a stopped job never reports.
class HeldWorker final : public Worker {
 public:
  bool Start(Job job, Failure onFailure = {}) override {
    if (job_) return false;
    job_ = std::move(job);
    onFailure_ = std::move(onFailure);
    live_ = std::make_shared<bool>(true);
    stop_ = StopSource();
    return true;
  }
  void RequestStop() override { stop_.request_stop(); }
  void Stop() override {
    stop_.request_stop();
    if (live_) *live_ = false;
    job_ = nullptr;
  }
  bool Busy() const override { return job_ != nullptr; }
  bool Holding() const { return job_ != nullptr; }

  // Runs the held job to its end; its reports run as they are made unless
  // it has been stopped by then. A report may start the next job, which is
  // held in turn. False when no job was held.
  bool RunHeld() {
    if (!job_) return false;
    Job job = std::move(job_);
    job_ = nullptr;
    Failure onFailure = std::move(onFailure_);
    auto live = live_;
    const Report report = [live](Call call) {
      if (*live) call();
    };
    try {
      job(stop_.get_token(), report);
    } catch (...) {
      if (*live && onFailure) onFailure(std::current_exception());
    }
    return true;
  }

 private:
  Job job_;
  Failure onFailure_;
  std::shared_ptr<bool> live_;
  StopSource stop_;
};

}  // namespace zeilade
