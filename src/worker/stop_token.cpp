#include "worker/stop_token.h"

#include <algorithm>
#include <utility>

namespace zeilade {

bool StopSource::request_stop() {
  if (!state_ || state_->requested.exchange(true, std::memory_order_acq_rel)) return false;
  // A callback registered from here on sees the request and runs itself.
  const std::lock_guard lock(state_->mutex);
  for (StopCallback* callback : state_->callbacks) callback->call_();
  state_->callbacks.clear();
  return true;
}

StopCallback::StopCallback(const StopToken& token, std::function<void()> call)
    : call_(std::move(call)) {
  if (!token.state_) return;
  {
    const std::lock_guard lock(token.state_->mutex);
    // Checked under the lock: a request either runs this callback with the
    // others, or has been made before and leaves it to run here.
    if (!token.state_->requested.load(std::memory_order_acquire)) {
      token.state_->callbacks.push_back(this);
      state_ = token.state_;
      return;
    }
  }
  call_();
}

StopCallback::~StopCallback() {
  if (!state_) return;
  const std::lock_guard lock(state_->mutex);
  std::erase(state_->callbacks, this);
}

}  // namespace zeilade
