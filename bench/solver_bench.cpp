// Positions per second of each of the solver's strategies on fixed work, so
// that a change meant only to make positions cheaper can be weighed apart
// from changes to the search (which change the positions as well): the
// ordered passes and the short restarts on deal 1957 (one of the hardest
// for them), each with a budget of 300,000 positions, and the prover on the
// hint's dead end of game 19 cut back 10 moves, which it proves lost. The
// ordered passes once more as they search a position after moves of play,
// cutting off dead positions from the first pass on: the dead end of game
// 32 cut back 3 moves, which they win after 851,166 positions, with 300,000.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "solver/solution_search.h"
#include "support/dealt_board.h"
#include "support/hint_attempt_line.h"

namespace zeilade {
namespace {

void SearchFor(benchmark::State& state, SearchStrategy strategy, const Board& start,
               std::uint64_t positions, int tableBits, int mostTableBits,
               bool pruneEveryPass = false) {
  SolutionSearch search(tableBits, strategy, mostTableBits);
  search.PruneEveryPass(pruneEveryPass);
  std::uint64_t visited = 0;
  for (auto _ : state) {
    const SearchResult result = search.Search(start, 500, {0, positions});
    visited += result.positions;
    benchmark::DoNotOptimize(result.outcome);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(visited));
}

void BM_OrderedPasses(benchmark::State& state) {
  SearchFor(state, SearchStrategy::OrderedPasses, testing::DealtBoard(1957), 300000,
            SolutionSearch::kDefaultTableBits, 0);
}
BENCHMARK(BM_OrderedPasses)->Unit(benchmark::kMillisecond);

void BM_OrderedPassesCuttingDeadPositions(benchmark::State& state) {
  static const Board start = testing::HintDeadEnds(32, 32, {3}).at(0);
  SearchFor(state, SearchStrategy::OrderedPasses, start, 300000, SolutionSearch::kDefaultTableBits,
            0, true);
}
BENCHMARK(BM_OrderedPassesCuttingDeadPositions)->Unit(benchmark::kMillisecond);

void BM_ShortRestarts(benchmark::State& state) {
  SearchFor(state, SearchStrategy::ShortRestarts, testing::DealtBoard(1957), 300000, 12, 0);
}
BENCHMARK(BM_ShortRestarts)->Unit(benchmark::kMillisecond);

void BM_ProverProvesLost(benchmark::State& state) {
  static const Board start = testing::HintDeadEnds(19, 19, {10}).at(0);
  SearchFor(state, SearchStrategy::Prover, start, 0, 16, 22);
}
BENCHMARK(BM_ProverProvesLost)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zeilade

BENCHMARK_MAIN();
