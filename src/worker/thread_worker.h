#pragma once

#include <atomic>
#include <memory>
#include <thread>

#include "worker/worker.h"

namespace zeilade {

// A worker with a thread of its own for each job. Post hands a call to the
// owner's thread (for the window: a queued call into its event loop). The
// destructor stops and joins a running job.
class ThreadWorker final : public Worker {
 public:
  using Post = std::function<void(Call)>;
  explicit ThreadWorker(Post post) : post_(std::move(post)) {}
  ~ThreadWorker() override { Stop(); }
  ThreadWorker(const ThreadWorker&) = delete;
  ThreadWorker& operator=(const ThreadWorker&) = delete;

  bool Start(Job job, Failure onFailure = {}) override;
  void RequestStop() override;
  void Stop() override;
  bool Busy() const override { return busy_; }

 private:
  Post post_;
  std::thread thread_;
  StopSource stop_;  // a fresh one for each job
  // Read on the owner's thread only: the job's calls are posted there.
  bool busy_ = false;
  // Whether the current job's posted calls may still run; a stop clears it.
  std::shared_ptr<std::atomic<bool>> live_;
};

}  // namespace zeilade
