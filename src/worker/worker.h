#pragma once

#include <exception>
#include <functional>

#include "worker/stop_token.h"

namespace zeilade {

// Runs one job at a time away from its owner's thread (the window's): the
// job gets a stop token to look at between its steps, and a report function
// that hands a call back to the owner's thread, where progress and results
// are shown. The owner calls every member on its own thread.
class Worker {
 public:
  using Call = std::function<void()>;
  // Runs the call on the owner's thread, later and in order, unless the job
  // has been stopped by then.
  using Report = std::function<void(Call)>;
  using Job = std::function<void(StopToken stop, const Report& report)>;
  // What the job threw, on the owner's thread.
  using Failure = std::function<void(std::exception_ptr)>;

  virtual ~Worker() = default;
  // Starts the job unless one is running; false then, and nothing started.
  virtual bool Start(Job job, Failure onFailure = {}) = 0;
  // Asks the running job to stop at its next look at the token.
  virtual void RequestStop() = 0;
  // Asks the job to stop and waits until it has; its reports that have not
  // run yet never run.
  virtual void Stop() = 0;
  // From the start until the job has ended and its last report has run.
  virtual bool Busy() const = 0;
};

}  // namespace zeilade
