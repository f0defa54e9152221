/*
 * Runs jobs on a real worker thread and checks what comes back to the thread that started them.
 * The worker hands its calls to a queue, and the test thread runs them from there, so reports and
 * failures arrive only while the test runs the queue.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/owner_queue.h"
#include "worker/thread_worker.h"

namespace zeilade {
namespace {

class ThreadWorkers : public ::testing::Test {
 protected:
  testing::OwnerQueue queue;
  // Declared after the queue, so the worker is destroyed before the queue it posts to.
  ThreadWorker worker{[this](Worker::Call call) { queue.Post(std::move(call)); }};
  const std::thread::id owner = std::this_thread::get_id();
};

TEST_F(ThreadWorkers, ReportsRunOnTheOwnersThreadInOrderAndTheEndAfterThem) {
  std::vector<int> seen;
  std::atomic<bool> jobOnOwner{true};
  ASSERT_TRUE(worker.Start([&](StopToken, const Worker::Report& report) {
    jobOnOwner = std::this_thread::get_id() == owner;
    for (int i = 1; i <= 50; ++i) {
      report([&, i] {
        EXPECT_EQ(std::this_thread::get_id(), owner);
        EXPECT_TRUE(worker.Busy()) << "busy until its last report has run";
        seen.push_back(i);
      });
    }
  }));
  // Refused even if the job's function has already returned: its 50 reports wait for this thread,
  // which has not run the queue yet.
  EXPECT_FALSE(worker.Start([](StopToken, const Worker::Report&) {})) << "one at a time";
  queue.RunUntil([&] { return !worker.Busy(); });

  EXPECT_FALSE(jobOnOwner);
  ASSERT_EQ(seen.size(), 50u);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(seen[i], i + 1);
  // The next job starts once the last one has ended.
  bool ran = false;
  ASSERT_TRUE(
      worker.Start([&](StopToken, const Worker::Report& report) { report([&] { ran = true; }); }));
  queue.RunUntil([&] { return !worker.Busy(); });
  EXPECT_TRUE(ran);
}

TEST_F(ThreadWorkers, StopEndsAWaitingJobAndDropsWhatItReportedBefore) {
  std::atomic<bool> reported{false};
  bool reportRan = false;
  ASSERT_TRUE(worker.Start([&](StopToken stop, const Worker::Report& report) {
    report([&] { reportRan = true; });
    // Set after the report, so that Stop below meets a job that has already reported and ends only
    // on the stop request.
    reported = true;
    while (!stop.stop_requested()) std::this_thread::yield();
  }));
  while (!reported) std::this_thread::yield();

  worker.Stop();

  EXPECT_FALSE(worker.Busy());
  // Runs whatever is still queued, which would set reportRan if the report had outlived Stop.
  queue.Drain();
  EXPECT_FALSE(reportRan);
}

TEST_F(ThreadWorkers, AJobsFailureReachesTheOwnersThread) {
  std::string failure;
  ASSERT_TRUE(
      worker.Start([](StopToken, const Worker::Report&) { throw std::runtime_error("kaputt"); },
                   [&](std::exception_ptr error) {
                     EXPECT_EQ(std::this_thread::get_id(), owner);
                     try {
                       std::rethrow_exception(error);
                     } catch (const std::runtime_error& e) {
                       failure = e.what();
                     }
                   }));
  queue.RunUntil([&] { return !worker.Busy(); });
  EXPECT_EQ(failure, "kaputt");
}

}  // namespace
}  // namespace zeilade
