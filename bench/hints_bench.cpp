/*
 * Measures the time and heap allocations of one best-move search, and the time of a whole solver
 * run. The positions are gathered once, by playing hints on a fake clock, and the search benchmark
 * cycles through them. The solver benchmark keeps one session and one solver for all its
 * iterations and sets the clock's counter back before each run.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "allocation_counter.h"
#include "hints/hint.h"
#include "hints/move_evaluator.h"
#include "hints/solver_run.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_dialogs.h"
#include "worker/inline_worker.h"

namespace zeilade {
namespace {

// A board with the generator's seed as it stood before the hint, so that a search can start from
// both again.
struct SeededBoard {
  Board board;
  std::uint32_t seed;
};

// Every position a hint met in one seeded attempt on each of games 1..100.
const std::vector<SeededBoard>& AttemptPositions() {
  static const std::vector<SeededBoard> positions = [] {
    std::vector<SeededBoard> all;
    FakeClock clock;
    GameSession session(clock);
    for (std::uint16_t number = 1; number <= 100; ++number) {
      session.StartGame(number);
      session.random().seed = number;
      for (;;) {
        // Stored before the hint is played: the position where an attempt gets stuck is included,
        // a finished board is not.
        all.push_back({session.board(), session.random().seed});
        const HintResult hint = PlayHint(session);
        if (!hint.move.moved || hint.move.finished) break;
      }
    }
    return all;
  }();
  return positions;
}

void BM_Hint(benchmark::State& state) {
  const std::vector<SeededBoard>& positions = AttemptPositions();
  std::size_t next = 0;
  long hints = 0;
  // Read once the positions exist, so that gathering them is not counted.
  const long allocationsBefore = bench::allocations.load();
  for (auto _ : state) {
    const SeededBoard& position = positions[next];
    next = next + 1 == positions.size() ? 0 : next + 1;
    // A new generator for each search, since the stored seed must stay as it is for the next time
    // round.
    RandomGenerator random;
    random.seed = position.seed;
    HintScan best = FindBestMove(position.board, random);
    benchmark::DoNotOptimize(best);
    ++hints;
  }
  state.SetItemsProcessed(hints);
  state.counters["positions"] = static_cast<double>(positions.size());
  state.counters["allocs_per_hint"] =
      static_cast<double>(bench::allocations.load() - allocationsBefore) /
      static_cast<double>(hints);
}
BENCHMARK(BM_Hint);

// A whole run of 100 failed attempts, without a screen: at 9:06 with the
// counter stepping by one, none of the first 100 attempts finishes its game.
void BM_SolverRunOfHundredAttempts(benchmark::State& state) {
  FakeClock clock;
  clock.SetTime(9, 6);
  clock.counterStep = 1;
  InlineWorker worker;
  FakeDialogs dialogs;
  GameSession session(clock);
  SolverRun solver(session, clock, worker, dialogs,
                   [](const RunClosing&) { return std::string("Max."); });
  for (auto _ : state) {
    // Otherwise a run would start from the count the last one left.
    clock.counter = 1;
    solver.Run();
    benchmark::DoNotOptimize(solver.State().progressSum);
  }
  state.counters["attempts"] = solver.AttemptsPlayed();
}
BENCHMARK(BM_SolverRunOfHundredAttempts)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zeilade

BENCHMARK_MAIN();
