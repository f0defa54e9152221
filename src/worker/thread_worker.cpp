#include "worker/thread_worker.h"

#include <utility>

namespace zeilade {

bool ThreadWorker::Start(Job job, Failure onFailure) {
  if (busy_) return false;
  // The thread of the job before has posted its end and is returning.
  if (thread_.joinable()) thread_.join();
  busy_ = true;
  live_ = std::make_shared<std::atomic<bool>>(true);
  auto live = live_;
  // Every call goes through the owner's queue, so the end comes after the
  // last report, and none runs once the job has been stopped.
  auto post = [this, live](Call call) {
    post_([live, call = std::move(call)] {
      if (live->load()) call();
    });
  };
  stop_ = StopSource();
  thread_ = std::thread([this, post, stop = stop_.get_token(), job = std::move(job),
                         onFailure = std::move(onFailure)] {
    std::exception_ptr failure;
    try {
      job(stop, post);
    } catch (...) {
      failure = std::current_exception();
    }
    post([this, failure, onFailure] {
      busy_ = false;
      if (failure && onFailure) onFailure(failure);
    });
  });
  return true;
}

void ThreadWorker::RequestStop() {
  if (thread_.joinable()) stop_.request_stop();
}

void ThreadWorker::Stop() {
  if (live_) live_->store(false);
  if (thread_.joinable()) {
    stop_.request_stop();
    thread_.join();
  }
  busy_ = false;
}

}  // namespace zeilade
