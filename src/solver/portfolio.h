#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/board.h"
#include "solver/beam_search.h"
#include "solver/solution_search.h"

namespace zeilade {

struct DecideOptions {
  // seconds: wall time. positions: the portfolio's positions in all, shared
  // among the strategies by a fixed schedule (below), whatever the threads.
  SearchBudget budget;
  int threads = 1;
  int maxMoves = 500;
  // A position after moves of play rather than a fresh deal: every deal
  // seen so far is winnable, so a deal gives the prover a share only late,
  // a position from the start.
  bool continuing = false;
};

// Three strategies side by side on one position: the ordered passes find
// most wins fastest, the short restarts the wins they miss (for a position
// after moves of play, after their first 10,000 positions, the beam
// search), the prover proofs. The first definite answer wins and the
// others stop at once.
//
// Shares: the budget is counted in positions of all strategies together
// ("portfolio time" t). A fixed schedule gives each strategy its share of t,
// each counted by its own positions, so each strategy's budget is fixed by
// the schedule alone. On one thread the strategies take turns of 1,024
// positions of t; on two threads the ordered passes run on one and the other
// two take turns on the second (for a continuing position the prover and
// the beam, which has the thread to itself once the prover is done); on
// three or more each has its own. With a positions budget the answer is the one reached
// earliest in portfolio time (then by strategy), and each strategy searches
// until it passes that time: the answer and the positions are the same on
// one, two or three threads. With a time budget the first answer found wins.
//
// Every thread is put to use: each thread beyond three searches a further
// stream (for a position after moves of play the ordered passes, for a deal
// the short restarts, each with draws of its own), and with a time budget
// so does a thread whose strategies are all done (the prover once its
// table is full). With a positions budget each stream searches as many
// positions as the strategy it doubles, and counts only where the three
// strategies leave the position undecided, the lowest stream that answers
// first: on more than three threads a definite answer of the three is
// still the same, and what the streams add is the same on every run with
// those threads.
//
// One object per thread that calls Decide; it keeps its tables.
class Portfolio {
 public:
  // The prover's table grows to at most 2^mostProverBits entries of 16
  // bytes; the ordered passes keep 16 MB, the restarts 64 kB, and each
  // further stream as much as the strategy it doubles.
  explicit Portfolio(int mostProverBits = 22);
  ~Portfolio();

  // Solved (with the moves, checked by the move rule and at most maxMoves
  // long), Unwinnable (proven) or Undecided, with the positions used. Stops
  // soon (within about 1,024 positions of each strategy) once `stop` is
  // requested, and returns only when no thread of its own runs any more.
  // Throws std::invalid_argument for a board that is no position.
  SearchResult Decide(const Board& start, const DecideOptions& options, StopToken stop = {});

  static constexpr int kStrategies = 3;

 private:
  std::array<std::unique_ptr<SolutionSearch>, kStrategies> searches_;
  // After the restarts' first positions, for a position after moves of play.
  std::unique_ptr<BeamSearch> beam_;
  // Further streams of the ordered passes (for positions after moves of
  // play) and of the restarts (for deals), made as threads ask for them.
  std::vector<std::unique_ptr<SolutionSearch>> extraOrdered_;
  std::vector<std::unique_ptr<SolutionSearch>> extraRestarts_;
};

// The prover's table in a range of games: at most 8 MB per thread, so that
// a range stays within 64 MB on two threads.
inline constexpr int kCompactProverBits = 19;
// The first budget of the census of all deals, in positions per game.
inline constexpr std::uint64_t kCensusPositions = 10000000;

// The position of the portfolio time at which strategy `index` has been
// given `positions` positions: what the schedule compares answers by.
std::uint64_t PortfolioTimeOf(int index, std::uint64_t positions, bool continuing);
// The positions strategy `index` is given by portfolio time t.
std::uint64_t ShareAt(int index, std::uint64_t t, bool continuing);

}  // namespace zeilade
