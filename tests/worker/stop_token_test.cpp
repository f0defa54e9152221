/*
 * Checks how a stop request travels from a source through its tokens to their callbacks: a
 * callback runs once whether it is registered before or after the request, and not at all once
 * destroyed or without a source. The last test repeats the registration against a second thread,
 * so that either order can occur.
 */
#include "worker/stop_token.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

namespace zeilade {
namespace {

TEST(StopTokens, ACallbackRunsOnceWhenTheRequestComesAndNotAfterItIsGone) {
  enum class When { BeforeRequest, AfterRequest, DestroyedBeforeRequest };
  struct Case {
    When when;
    int expectedCalls;
  };
  for (const Case& c : {Case{When::BeforeRequest, 1}, Case{When::AfterRequest, 1},
                        Case{When::DestroyedBeforeRequest, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.when));
    StopSource source;
    const StopToken token = source.get_token();
    int calls = 0;
    std::optional<StopCallback> callback;
    if (c.when == When::AfterRequest) {
      EXPECT_TRUE(source.request_stop());
    }
    callback.emplace(token, [&calls] { ++calls; });
    if (c.when == When::DestroyedBeforeRequest) callback.reset();
    // With AfterRequest the stop was already requested above, so this call changes nothing and the
    // one call counted comes from the registration itself.
    source.request_stop();
    EXPECT_FALSE(source.request_stop()) << "only the first request counts";
    EXPECT_EQ(calls, c.expectedCalls);
    EXPECT_TRUE(token.stop_requested());
    EXPECT_TRUE(StopSource(source).get_token().stop_requested()) << "a copy shares the request";
  }
}

TEST(StopTokens, ATokenOfNoSourceIsNeverStopped) {
  const StopToken none;
  bool called = false;
  const StopCallback callback(none, [&called] { called = true; });
  EXPECT_FALSE(none.stop_possible());
  EXPECT_FALSE(none.stop_requested());
  EXPECT_FALSE(called);
}

// A callback registered while another thread requests the stop runs exactly
// once, whichever comes first.
TEST(StopTokens, ACallbackRacingTheRequestRunsExactlyOnce) {
  for (int round = 0; round < 2000; ++round) {
    StopSource source;
    std::atomic<int> calls{0};
    std::atomic<bool> go{false};
    std::thread requester([&] {
      while (!go.load()) {
      }
      source.request_stop();
    });
    go = true;
    {
      const StopCallback callback(source.get_token(), [&calls] { calls.fetch_add(1); });
      // Joining inside the scope keeps the callback registered until the request has finished;
      // destroyed earlier, it could miss a late request and leave calls at 0.
      requester.join();
    }
    ASSERT_EQ(calls.load(), 1) << "round " << round;
  }
}

}  // namespace
}  // namespace zeilade
