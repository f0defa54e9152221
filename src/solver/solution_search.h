#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/board.h"
#include "solver/search_position.h"
#include "solver/solution_shortening.h"
#include "solver/visited_table.h"
#include "worker/stop_token.h"

namespace zeilade {

// How much one search may spend; 0 means no limit of that kind. A limit on
// positions alone makes the result the same on every machine.
struct SearchBudget {
  double seconds = 0;
  std::uint64_t positions = 0;
};

enum class SearchOutcome {
  Solved,      // moves holds a solution, checked against the move rule
  Unwinnable,  // proven: every reachable position seen, or none can finish
  Undecided,   // the budget ran out first, or the strategy had no more to try
};

// How a position was proven lost.
enum class SearchProof {
  None,
  NoMove,      // not a single move is possible
  FixedCards,  // IsDeadPosition: cards that can never move stand out of place
  Search,      // every position the search could not rule out was visited
};

struct SearchResult {
  SearchOutcome outcome = SearchOutcome::Undecided;
  SearchProof proof = SearchProof::None;  // for Unwinnable
  std::vector<SolutionMove> moves;
  std::uint64_t positions = 0;  // visited, over all passes
  int passes = 0;
  // Undecided only: a solution was found, but even shortened it did not fit
  // the moves allowed.
  bool tooLong = false;
};

// The ways one search can look for a solution or a proof.
enum class SearchStrategy {
  // Passes ordered by the hint's score and the finished runs, restarted with
  // growing lengths (the Luby sequence) and noise; once the passes have seen
  // every position within reach without breaking a finished run, every move
  // and deeper.
  OrderedPasses,
  // Many short passes (500 positions) ordered by the hint's score, with and
  // without the finished runs by turns, plus noise from a cycle of ranges,
  // each with a fresh table, within the moves the record has left: they
  // find the paths a long pass misses.
  ShortRestarts,
  // One depth-first pass over every move, without a depth limit, in a table
  // that grows and never drops an entry, cutting off positions that
  // IsDeadPosition proves lost, and trying at each position (after the
  // first kEveryMoveFirst) only the moves of a stubborn set
  // (KeepStubbornMoves), which loses no win. It proves a position lost or
  // gives up when its table is at its largest.
  Prover,
};

// When a search must stop before its budget: at a deadline, or once a stop
// is requested. Both are looked at every 1,024 positions.
struct SearchStop {
  std::optional<std::chrono::steady_clock::time_point> deadline;
  StopToken token;
};

// Depth-first search for a solution, or for the proof that there is none,
// by one strategy. Every random draw comes from a generator with a fixed
// seed, so a search is reproducible. A pass that visits every reachable
// position without ever losing one is the proof that the start is lost.
//
// One object per thread: it keeps its table from search to search.
class SolutionSearch {
 public:
  static constexpr int kDefaultTableBits = 20;

  // The prover's table starts at 2^tableBits entries and grows to at most
  // 2^mostTableBits; the other strategies keep 2^tableBits.
  explicit SolutionSearch(int tableBits = kDefaultTableBits,
                          SearchStrategy strategy = SearchStrategy::OrderedPasses,
                          int mostTableBits = 0);

  // At most maxMoves moves (0..500). Throws std::invalid_argument for a board
  // that is no position of the game, std::logic_error should a solution fail
  // the move rule (a fault of the search, never shown as a solution).
  SearchResult Search(const Board& start, int maxMoves, const SearchBudget& budget);

  // The same in steps: Begin, then Advance until it returns true (the search
  // has its answer, or nothing more to try) or the caller stops it.
  void Begin(const Board& start, int maxMoves);
  // Visits at most `positions` more positions. Result().positions counts
  // them all, so a search advanced in steps ends exactly as one in a go.
  bool Advance(std::uint64_t positions, const SearchStop& stop = {});
  const SearchResult& Result() const { return result_; }
  bool Done() const { return done_; }

  // Pruning by IsDeadPosition is on unless switched off here, which only
  // tests of the proofs without it want.
  void UsePruning(bool on) { pruning_ = on; }
  // The ordered passes cut off dead positions only once they try every
  // move: early in a game the test almost never holds and halves their
  // speed. Near the end of a lost line it holds nearly everywhere, and
  // cutting off from the first pass on finds the wins there in a fraction
  // of the positions.
  void PruneEveryPass(bool on) { pruneEveryPass_ = on; }
  // The ordered passes may also keep only the moves of a stubborn set
  // (KeepStubbornMoves) while they skip moves that break a finished run.
  // Such a pass proves nothing, so no proof depends on it; it only looks
  // elsewhere. On the positions along the hint's play that the window left
  // undecided, it found half as many wins again within 3 million
  // positions, for positions a quarter dearer; on deals it is not needed.
  void ReducePromisingPasses(bool on) { reducePromising_ = on; }
  // The prover's stubborn sets: on unless switched off, from the
  // position `everyMoveFirst` of a pass on. The positions before try every
  // move: wins the plain order finds that early are not given up for the
  // stubborn sets, whose cost pays only in long searches. Each position
  // may search every move or a stubborn set, so the switch keeps every
  // proof sound.
  static constexpr std::uint64_t kEveryMoveFirst = 20000;
  void UseMoveReduction(bool on, std::uint64_t everyMoveFirst = kEveryMoveFirst) {
    reduction_ = on;
    everyMoveFirst_ = everyMoveFirst;
  }

  // Another stream of random draws: the same strategy on other paths. A
  // search of stream 0 is the one of old; each stream is reproducible.
  void UseStream(std::uint64_t stream) { stream_ = stream; }

  SearchStrategy Strategy() const { return strategy_; }
  std::size_t TableBytes() const { return table_.Bytes(); }

 private:
  enum class PassEnd { Found, Exhausted, ExhaustedWithinDepth, Stopped, BudgetSpent };
  struct Frame {
    std::uint32_t begin = 0;  // its moves in moves_
    std::uint32_t next = 0;
    std::uint32_t end = 0;
    SearchMove reachedBy;
    SearchPosition::Undo undo;  // takes reachedBy back
  };
  struct PassMode {
    SearchPosition::MoveSet set = SearchPosition::MoveSet::Promising;
    SearchPosition::Order order = SearchPosition::Order::HintAndRuns;
    int depthLimit = 0;
    std::uint64_t cap = 0;  // positions
    unsigned noise = 0;     // added to the scores, 0..noise-1
    bool prune = false;     // cut off dead positions
    bool reduce = false;    // only the moves of a stubborn set
  };
  struct Limits;

  void StartPass();
  PassEnd RunPass(Limits& limits);
  void EndPass(PassEnd end);
  bool Found();
  bool PushFrame(SearchMove reachedBy, const SearchPosition::Undo& undo);

  SearchStrategy strategy_;
  bool pruning_ = true;
  bool pruneEveryPass_ = false;
  bool reducePromising_ = false;
  bool reduction_ = true;
  std::uint64_t everyMoveFirst_ = kEveryMoveFirst;
  VisitedTable table_;
  std::vector<Frame> frames_;
  std::vector<SearchMove> moves_;
  std::uint32_t movesEnd_ = 0;  // moves_ past it are free
  std::vector<SearchMove> found_;
  std::uint64_t random_ = 0;
  std::uint64_t stream_ = 0;

  // The search under way.
  Board start_;
  std::optional<SearchPosition> root_;
  std::optional<SearchPosition> position_;
  int maxMoves_ = 0;
  int pass_ = 0;
  PassMode mode_;
  bool deep_ = false;
  bool inPass_ = false;
  std::uint64_t passVisited_ = 0;
  bool cut_ = false;
  bool lost_ = false;
  bool done_ = true;
  SearchResult result_;
};

}  // namespace zeilade
