#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace zeilade {

// A request to stop, made once on a source and seen through its tokens from
// any thread. The core has its own because the web build's standard library
// has no <stop_token>; the members keep the standard's names and meaning, so
// code reads the same and a later switch back is a change of types.
class StopToken;
class StopCallback;

namespace stop_state {
// What a source and its tokens share.
struct State {
  std::atomic<bool> requested{false};
  std::mutex mutex;  // guards callbacks, and is held while they run
  std::vector<StopCallback*> callbacks;
};
}  // namespace stop_state

class StopToken {
 public:
  // A token of no source: no stop is ever requested.
  StopToken() = default;
  bool stop_requested() const noexcept {
    return state_ && state_->requested.load(std::memory_order_acquire);
  }
  bool stop_possible() const noexcept { return state_ != nullptr; }

 private:
  friend class StopSource;
  friend class StopCallback;
  explicit StopToken(std::shared_ptr<stop_state::State> state) : state_(std::move(state)) {}
  std::shared_ptr<stop_state::State> state_;
};

// Copies share one request, as tokens do.
class StopSource {
 public:
  StopSource() : state_(std::make_shared<stop_state::State>()) {}
  StopToken get_token() const noexcept { return StopToken(state_); }
  bool stop_requested() const noexcept {
    return state_ && state_->requested.load(std::memory_order_acquire);
  }
  // Runs the registered callbacks on this thread; true for the call that
  // made the request, false for every later one.
  bool request_stop();

 private:
  std::shared_ptr<stop_state::State> state_;
};

// Runs `call` once when a stop is requested on the token's source, at once
// if it has been already; not after the callback is destroyed, and the
// destructor waits for a call running on another thread. `call` must not
// register or destroy a callback of the same source.
class StopCallback {
 public:
  StopCallback(const StopToken& token, std::function<void()> call);
  ~StopCallback();
  StopCallback(const StopCallback&) = delete;
  StopCallback& operator=(const StopCallback&) = delete;

 private:
  friend class StopSource;
  std::shared_ptr<stop_state::State> state_;  // empty once there is nothing to undo
  std::function<void()> call_;
};

}  // namespace zeilade
