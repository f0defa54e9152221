#pragma once

#include <thread>
#include <utility>

namespace zeilade {

// A thread that is joined when it goes out of scope, so that nothing it
// uses on the stack can end before it does.
class JoinedThread {
 public:
  template <typename Function>
  explicit JoinedThread(Function&& function) : thread_(std::forward<Function>(function)) {}
  JoinedThread(JoinedThread&&) noexcept = default;
  JoinedThread& operator=(JoinedThread&& other) noexcept {
    Join();
    thread_ = std::move(other.thread_);
    return *this;
  }
  ~JoinedThread() { Join(); }

  void Join() {
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::thread thread_;
};

}  // namespace zeilade
