// The gate in front of a worker: a job given while it is closed waits, and
// goes on to the worker behind it, failure handler and all, when it opens;
// one stopped meanwhile never runs. A held worker stands behind it, so the
// test runs each job when it chooses.
#include "worker/gated_worker.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "worker/held_worker.h"

namespace zeilade {
namespace {

class GatedWorkers : public ::testing::Test {
 protected:
  // A job that reports `value` once; with `fail`, it throws after that.
  Worker::Job Job(int value, bool fail = false) {
    return [this, value, fail](StopToken, const Worker::Report& report) {
      report([this, value] { seen.push_back(value); });
      if (fail) throw std::runtime_error("failed");
    };
  }

  HeldWorker behind;
  GatedWorker gate{behind};
  std::vector<int> seen;
  int failures = 0;
};

TEST_F(GatedWorkers, AJobWaitsForTheOpeningAndLaterOnesGoStraightOn) {
  ASSERT_TRUE(gate.Start(Job(1, true), [this](std::exception_ptr) { ++failures; }));
  EXPECT_TRUE(gate.Busy());
  EXPECT_FALSE(behind.Holding()) << "nothing reaches the worker before the opening";
  EXPECT_FALSE(gate.Start(Job(2))) << "one at a time";

  gate.Open();
  ASSERT_TRUE(behind.RunHeld());
  EXPECT_EQ(seen, std::vector<int>{1});
  EXPECT_EQ(failures, 1);
  EXPECT_FALSE(gate.Busy());

  ASSERT_TRUE(gate.Start(Job(3)));
  EXPECT_TRUE(behind.Holding());
  EXPECT_FALSE(gate.Start(Job(4)));
  ASSERT_TRUE(behind.RunHeld());
  EXPECT_EQ(seen, (std::vector<int>{1, 3}));
}

TEST_F(GatedWorkers, AJobStoppedBeforeTheOpeningNeverRuns) {
  for (const bool requestOnly : {false, true}) {
    SCOPED_TRACE(requestOnly ? "RequestStop" : "Stop");
    GatedWorker closed{behind};
    ASSERT_TRUE(closed.Start(Job(1)));
    if (requestOnly) {
      closed.RequestStop();
    } else {
      closed.Stop();
    }
    EXPECT_FALSE(closed.Busy());
    ASSERT_TRUE(closed.Start(Job(2))) << "a stopped job leaves the gate free";
    closed.Stop();
    closed.Open();
    EXPECT_FALSE(behind.RunHeld());
    EXPECT_TRUE(seen.empty());
  }
}

}  // namespace
}  // namespace zeilade
