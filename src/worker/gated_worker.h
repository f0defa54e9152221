#pragma once

#include <utility>

#include "worker/worker.h"

namespace zeilade {

// A worker in front of another that keeps the job it is given until it is
// opened, then hands it on: work asked for while the window is being made
// waits until the window has been seen. Once open, it is the other worker.
// A held job stopped before the opening never runs.
class GatedWorker final : public Worker {
 public:
  explicit GatedWorker(Worker& worker) : worker_(worker) {}

  bool Start(Job job, Failure onFailure = {}) override {
    if (open_) return worker_.Start(std::move(job), std::move(onFailure));
    if (job_) return false;
    job_ = std::move(job);
    onFailure_ = std::move(onFailure);
    return true;
  }
  void RequestStop() override {
    if (open_) {
      worker_.RequestStop();
    } else {
      Drop();
    }
  }
  void Stop() override {
    Drop();
    worker_.Stop();
  }
  bool Busy() const override { return job_ != nullptr || worker_.Busy(); }

  // Starts the held job, if any, and every later one at once.
  void Open() {
    if (open_) return;
    open_ = true;
    if (!job_) return;
    Job job = std::move(job_);
    Failure onFailure = std::move(onFailure_);
    Drop();
    worker_.Start(std::move(job), std::move(onFailure));
  }
  bool IsOpen() const { return open_; }

 private:
  void Drop() {
    job_ = nullptr;
    onFailure_ = nullptr;
  }

  Worker& worker_;
  bool open_ = false;
  Job job_;
  Failure onFailure_;
};

}  // namespace zeilade
