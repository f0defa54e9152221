// The prover alone, and the portfolio as `solve` runs it on a record, on
// positions from the hint's dead ends: counted in positions (the same on
// any machine) and in processor time (the machine's, so with its load).
//   prover_positions dead-ends [last game] [positions]
//       games 1..last (100): the first hint attempt (seed 1) where it got
//       stuck, cut back 1, 3 and 10 moves
//   prover_positions line GAME SEED MOVES [positions]
//       the hint attempt with that seed on GAME, after MOVES moves
//   prover_positions cut GAME BACK [positions]
//       one dead end of the first list
//   prover_positions strategies [last game] [positions]
//       the dead ends of the first list, each of the portfolio's three
//       strategies alone (built as the portfolio builds them), each within
//       the positions given: where each one answers, so that a schedule
//       can be weighed without searching again (a strategy advanced in
//       steps ends exactly as one searched in a go)
// Each position is searched by the prover alone, by the prover trying
// every move (no stubborn sets), and by the portfolio (one thread: with a
// positions budget the answer is the same on any number), each within the
// positions given (default 300,000).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "solver/portfolio.h"
#include "solver/solution_search.h"
#include "support/hint_attempt_line.h"

namespace zeilade {
namespace {

struct Case {
  int game = 0;
  int back = 0;
  Board board;
};

struct Run {
  char verdict = 'o';  // s solved, u proven lost, o undecided
  std::uint64_t positions = 0;
  double ms = 0;
};

char VerdictOf(const SearchResult& result) {
  if (result.outcome == SearchOutcome::Solved || result.tooLong) return 's';
  return result.outcome == SearchOutcome::Unwinnable ? 'u' : 'o';
}

// In processor time: on a shared machine it varies less with the load
// than the wall clock does (the portfolio runs on one thread here).
template <typename F>
Run Timed(F&& search) {
  const std::clock_t start = std::clock();
  const SearchResult result = search();
  const double took = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  return {VerdictOf(result), result.positions, took};
}

void Summary(const char* what, int back, const std::vector<Run>& runs) {
  if (runs.empty()) return;
  int count[3] = {};
  std::vector<double> ms;
  std::vector<std::uint64_t> positions;
  double totalMs = 0;
  for (const Run& run : runs) {
    ++count[run.verdict == 's' ? 0 : run.verdict == 'u' ? 1 : 2];
    ms.push_back(run.ms);
    positions.push_back(run.positions);
    totalMs += run.ms;
  }
  std::sort(ms.begin(), ms.end());
  std::sort(positions.begin(), positions.end());
  // The nearest rank: the least value that at least q of the runs reach.
  const auto at = [&](double q) {
    const auto rank = static_cast<std::size_t>(q * static_cast<double>(runs.size()) + 0.999999);
    return std::max<std::size_t>(rank, 1) - 1;
  };
  std::printf(
      "%-10s back %2d: %3zu positions; solved %3d, lost %3d, undecided %2d; searched median %llu, "
      "p99 %llu, max %llu; CPU ms median %.1f, p99 %.1f, max %.1f, total %.0f\n",
      what, back, runs.size(), count[0], count[1], count[2],
      static_cast<unsigned long long>(positions[at(0.5)]),
      static_cast<unsigned long long>(positions[at(0.99)]),
      static_cast<unsigned long long>(positions.back()), ms[at(0.5)], ms[at(0.99)], ms.back(),
      totalMs);
}

// One line per dead end: "game back" and, per strategy (ordered passes,
// short restarts, prover), its verdict and positions.
void Strategies(const std::vector<Case>& cases, std::uint64_t budget) {
  SolutionSearch ordered(SolutionSearch::kDefaultTableBits, SearchStrategy::OrderedPasses);
  SolutionSearch restarts(12, SearchStrategy::ShortRestarts);
  SolutionSearch prover(16, SearchStrategy::Prover, 22);
  for (const Case& c : cases) {
    std::printf("strategies %d %d", c.game, c.back);
    for (SolutionSearch* search : {&ordered, &restarts, &prover}) {
      const SearchResult result = search->Search(c.board, 500, {0, budget});
      std::printf(" %c %llu", VerdictOf(result), static_cast<unsigned long long>(result.positions));
    }
    std::printf("\n");
    std::fflush(stdout);
  }
}

int Usage() {
  std::fprintf(stderr,
               "usage: prover_positions dead-ends [last] [positions] | line GAME SEED MOVES "
               "[positions] | cut GAME BACK [positions] | strategies [last] [positions]\n");
  return 2;
}

int Main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "dead-ends";
  std::vector<Case> cases;
  std::uint64_t budget = 300000;
  const auto budgetAt = [&](int index) {
    if (argc > index) budget = std::strtoull(argv[index], nullptr, 10);
  };
  if (mode == "line" && argc >= 5) {
    const int game = std::atoi(argv[2]);
    const auto line = testing::HintAttemptLine(static_cast<std::uint16_t>(game),
                                               static_cast<std::uint32_t>(std::atoi(argv[3])));
    const int moves = std::atoi(argv[4]);
    if (moves < 0 || moves >= static_cast<int>(line.size())) {
      std::fprintf(stderr, "the attempt is solved or has fewer moves\n");
      return 1;
    }
    cases.push_back({game, 0, line[static_cast<std::size_t>(moves)]});
    budgetAt(5);
  } else if (mode == "cut" && argc >= 4) {
    const int game = std::atoi(argv[2]);
    const int back = std::atoi(argv[3]);
    const auto line = testing::HintAttemptLine(static_cast<std::uint16_t>(game), 1);
    if (back < 0 || line.size() <= static_cast<std::size_t>(back)) {
      std::fprintf(stderr, "the attempt is solved or has fewer moves\n");
      return 1;
    }
    cases.push_back({game, back, line[line.size() - 1 - static_cast<std::size_t>(back)]});
    budgetAt(4);
  } else if (mode == "dead-ends" || mode == "strategies") {
    const int last = argc > 2 ? std::atoi(argv[2]) : 100;
    budgetAt(3);
    for (int game = 1; game <= last; ++game) {
      const auto line = testing::HintAttemptLine(static_cast<std::uint16_t>(game), 1);
      for (const int back : {1, 3, 10})
        if (line.size() > static_cast<std::size_t>(back))
          cases.push_back({game, back, line[line.size() - 1 - static_cast<std::size_t>(back)]});
    }
  } else {
    return Usage();
  }

  if (mode == "strategies") {
    Strategies(cases, budget);
    return 0;
  }
  SolutionSearch prover(20, SearchStrategy::Prover, 23);
  SolutionSearch everyMove(20, SearchStrategy::Prover, 23);
  everyMove.UseMoveReduction(false);
  Portfolio portfolio(22);
  DecideOptions options;
  options.budget.positions = budget;
  options.threads = 1;
  options.continuing = true;
  std::vector<Run> runs[3][11];
  for (const Case& c : cases) {
    const Run p = Timed([&] { return prover.Search(c.board, 500, {0, budget}); });
    const Run e = Timed([&] { return everyMove.Search(c.board, 500, {0, budget}); });
    const Run f = Timed([&] { return portfolio.Decide(c.board, options); });
    std::printf(
        "game %3d back %2d: prover %c %9llu %9.1f ms | every move %c %9llu %9.1f ms | portfolio "
        "%c %9llu %9.1f ms\n",
        c.game, c.back, p.verdict, static_cast<unsigned long long>(p.positions), p.ms, e.verdict,
        static_cast<unsigned long long>(e.positions), e.ms, f.verdict,
        static_cast<unsigned long long>(f.positions), f.ms);
    std::fflush(stdout);
    runs[0][c.back].push_back(p);
    runs[1][c.back].push_back(e);
    runs[2][c.back].push_back(f);
  }
  for (const int back : {0, 1, 3, 10}) {
    Summary("prover", back, runs[0][back]);
    Summary("every move", back, runs[1][back]);
    Summary("portfolio", back, runs[2][back]);
  }
  return 0;
}

}  // namespace
}  // namespace zeilade

int main(int argc, char** argv) {
  return zeilade::Main(argc, argv);
}
