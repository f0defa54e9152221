#include "solver/portfolio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "exhaustive_search.h"
#include "hints/hint.h"
#include "model/game_session.h"
#include "platform/fake/fake_clock.h"
#include "solver/dead_position.h"
#include "solver_boards.h"

namespace zeilade {
namespace {

using testing::DealtBoard;

int ThreadsOfThisProcess() {
  int count = 0;
  for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
    ++count;
  return count;
}

// Lost, but not by the dead-position test alone: only the prover's search
// can tell, and the other strategies never end on it.
Board LostOnlyBySearch() {
  for (const Board& board : testing::HintDeadEnds(1, 20, {3, 10})) {
    if (IsDeadPosition(SearchPosition(board))) continue;
    const auto reach = testing::ExploreAll(board, 5000);
    if (reach && reach->boards.size() > 20 && !reach->winnable[0]) return board;
  }
  ADD_FAILURE() << "no such position among the hint's dead ends";
  return {};
}

TEST(Portfolio, ScheduleGivesEachStrategyItsShareAndTellsWhenItWasReached) {
  for (const bool continuing : {false, true}) {
    for (const std::uint64_t t :
         {0ull, 1ull, 1000ull, 1024ull, 2000ull, 77777ull, 500000ull, 500001ull, 123456789ull}) {
      std::uint64_t sum = 0;
      for (int i = 0; i < Portfolio::kStrategies; ++i) sum += ShareAt(i, t, continuing);
      EXPECT_LE(sum, t);
      EXPECT_GE(sum + 3 * 3, t) << "shares lost by rounding, t " << t;
    }
    for (int i = 0; i < Portfolio::kStrategies; ++i) {
      for (const std::uint64_t p : {1ull, 2ull, 499ull, 500ull, 501ull, 999ull, 1000ull, 250000ull,
                                    499999ull, 400000ull, 9999999ull}) {
        SCOPED_TRACE(std::to_string(i) + " " + std::to_string(p));
        const std::uint64_t t = PortfolioTimeOf(i, p, continuing);
        ASSERT_GE(ShareAt(i, t, continuing), p);
        EXPECT_LT(ShareAt(i, t - 1, continuing), p) << "not the earliest time";
      }
    }
  }
}

// With a budget in positions the answer does not depend on the threads:
// the same verdict, solution and positions on one, two or three.
TEST(Portfolio, APositionsBudgetGivesTheSameAnswerOnAnyNumberOfThreads) {
  struct Start {
    Board board;
    bool continuing;
  };
  const std::vector<Start> starts = {
      {DealtBoard(1), false}, {DealtBoard(2), false}, {LostOnlyBySearch(), true}};
  Portfolio portfolio(16);
  for (std::size_t s = 0; s < starts.size(); ++s) {
    SCOPED_TRACE(s);
    DecideOptions options;
    options.budget.positions = 300000;
    options.continuing = starts[s].continuing;
    options.threads = 1;
    const SearchResult one = portfolio.Decide(starts[s].board, options);
    EXPECT_NE(one.outcome, SearchOutcome::Undecided);
    // Beyond three threads further streams search too, but they count only
    // where the strategies have no answer.
    for (const int threads : {2, 3, 5}) {
      options.threads = threads;
      const SearchResult many = portfolio.Decide(starts[s].board, options);
      EXPECT_EQ(many.outcome, one.outcome) << threads;
      EXPECT_EQ(many.moves, one.moves) << threads;
      EXPECT_EQ(many.positions, one.positions) << threads;
    }
    if (one.outcome == SearchOutcome::Solved) {
      EXPECT_TRUE(ReplaysToFinished(starts[s].board, one.moves));
    }
  }
}

// The board after `moves` of the hint's moves from the deal of `game`, as
// the window meets it.
Board AfterHintMoves(std::uint16_t game, int moves) {
  FakeClock clock;
  GameSession session(clock);
  session.StartGame(game);
  for (int i = 0; i < moves; ++i) EXPECT_EQ(PlayHint(session).outcome, HintOutcome::Moved);
  return session.board();
}

// Game 214 after 128 moves of the hint, which the window's first search
// leaves undecided and the ordered passes do not win within 4 million
// positions: the beam, in the restarts' turn after their first 10,000
// positions, wins it, the same way on one to three threads.
TEST(Portfolio, TheBeamsWinIsTheSameOnAnyNumberOfThreads) {
  const Board board = AfterHintMoves(214, 128);
  Portfolio portfolio(16);
  DecideOptions options;
  options.budget.positions = 1200000;
  options.continuing = true;
  options.maxMoves = 500 - 128;
  options.threads = 1;
  const SearchResult one = portfolio.Decide(board, options);
  ASSERT_EQ(one.outcome, SearchOutcome::Solved);
  EXPECT_TRUE(ReplaysToFinished(board, one.moves));
  for (const int threads : {2, 3}) {
    options.threads = threads;
    const SearchResult many = portfolio.Decide(board, options);
    EXPECT_EQ(many.outcome, one.outcome) << threads;
    EXPECT_EQ(many.moves, one.moves) << threads;
    EXPECT_EQ(many.positions, one.positions) << threads;
  }
}

// Where the strategies leave a position undecided, the threads beyond
// theirs may decide it, and with a positions budget they do so the same way
// on every run: each stream is reproducible and only those up to the one
// that answered count.
TEST(Portfolio, FurtherThreadsAnswerTheSameOnEveryRun) {
  Portfolio portfolio(16);
  struct Case {
    Board board;
    bool continuing;
    std::uint64_t positions;
  };
  const Case cases[] = {{DealtBoard(220), false, 3000},
                        {testing::HintDeadEnds(4, 4, {40}).at(0), true, 20000}};
  for (const Case& c : cases) {
    DecideOptions options;
    options.budget.positions = c.positions;
    options.continuing = c.continuing;
    options.threads = 1;
    const SearchResult one = portfolio.Decide(c.board, options);
    options.threads = 6;
    const SearchResult first = portfolio.Decide(c.board, options);
    const SearchResult again = portfolio.Decide(c.board, options);
    EXPECT_EQ(first.outcome, again.outcome);
    EXPECT_EQ(first.moves, again.moves);
    EXPECT_EQ(first.positions, again.positions);
    EXPECT_GE(first.positions, one.positions);
    if (one.outcome != SearchOutcome::Undecided) {
      EXPECT_EQ(first.outcome, one.outcome);
    }
    if (first.outcome == SearchOutcome::Solved) {
      EXPECT_TRUE(ReplaysToFinished(c.board, first.moves));
    }
  }
}

// Under a budget of ten minutes, Decide returns as soon as one strategy
// knows: the others, which would search on, are stopped, and no thread of
// its own outlives the call.
TEST(Portfolio, TheFirstAnswerWinsAndNoThreadIsLeftRunning) {
  Portfolio portfolio(16);
  const int before = ThreadsOfThisProcess();
  DecideOptions options;
  options.budget.seconds = 600;
  for (const int threads : {3, 6}) {
    options.threads = threads;
    options.continuing = false;
    const SearchResult deal = portfolio.Decide(DealtBoard(1), options);
    EXPECT_EQ(deal.outcome, SearchOutcome::Solved);
    EXPECT_TRUE(ReplaysToFinished(DealtBoard(1), deal.moves));
    EXPECT_EQ(ThreadsOfThisProcess(), before);

    options.continuing = true;
    const SearchResult lost = portfolio.Decide(LostOnlyBySearch(), options);
    EXPECT_EQ(lost.outcome, SearchOutcome::Unwinnable);
    EXPECT_EQ(ThreadsOfThisProcess(), before);
  }
}

TEST(Portfolio, AStopRequestEndsTheSearchUndecided) {
  Portfolio portfolio(16);
  const int before = ThreadsOfThisProcess();
  DecideOptions options;
  options.budget.seconds = 600;
  options.threads = 2;
  StopSource stop;
  std::thread canceller([&stop] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    stop.request_stop();
  });
  // Game 220 keeps every strategy busy for far longer than the stop takes.
  const SearchResult result = portfolio.Decide(DealtBoard(220), options, stop.get_token());
  EXPECT_EQ(result.outcome, SearchOutcome::Undecided);
  EXPECT_GT(result.positions, 0u);
  canceller.join();
  EXPECT_EQ(ThreadsOfThisProcess(), before);
}

TEST(Portfolio, TheStartAloneCanDecide) {
  Portfolio portfolio(16);
  EXPECT_EQ(portfolio.Decide(testing::FinishedBoard(), {}).outcome, SearchOutcome::Solved);
  Board stuck = testing::FinishedBoard();
  testing::Swap(stuck, 2, 1, 2, 2);
  const SearchResult lost = portfolio.Decide(stuck, {});
  EXPECT_EQ(lost.outcome, SearchOutcome::Unwinnable);
  EXPECT_EQ(lost.positions, 1u);
  EXPECT_THROW(portfolio.Decide(Board{}, {}), std::invalid_argument);
}

}  // namespace
}  // namespace zeilade
