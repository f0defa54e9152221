#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "model/board.h"
#include "solver/search_position.h"
#include "solver/solution_shortening.h"
#include "solver/visited_table.h"

namespace zeilade {

// How much one search may spend; 0 means no limit of that kind. A limit on
// positions alone makes the result the same on every machine.
struct SearchBudget {
  double seconds = 0;
  std::uint64_t positions = 0;
  // Set from another thread to end the search early, as Undecided.
  const std::atomic<bool>* cancel = nullptr;
};

enum class SearchOutcome {
  Solved,      // moves holds a solution, checked against the move rule
  Unwinnable,  // every position reachable from the start was visited
  Undecided,   // the budget ran out first
};

struct SearchResult {
  SearchOutcome outcome = SearchOutcome::Undecided;
  std::vector<SolutionMove> moves;
  std::uint64_t positions = 0;  // visited, over all passes
  int passes = 0;
  // Undecided only: a solution was found, but even shortened it did not fit
  // the moves allowed.
  bool tooLong = false;
};

// Depth-first search for a solution, or for the proof that there is none.
// Moves are tried best first by a cheap score; each pass remembers the
// positions it visited in a table of fixed size (16 MB by default) and stops
// after a number of positions that grows from pass to pass. The first pass
// follows the score alone, later ones add noise from a generator whose seed
// is fixed, so a search is reproducible. A pass that visits every reachable
// position without ever losing one is the proof that the start is lost.
//
// One object per thread: it keeps its table from search to search.
class SolutionSearch {
 public:
  static constexpr int kDefaultTableBits = 20;

  explicit SolutionSearch(int tableBits = kDefaultTableBits);

  // At most maxMoves moves (0..500). Throws std::invalid_argument for a board
  // that is no position of the game, std::logic_error should a solution fail
  // the move rule (a fault of the search, never shown as a solution).
  SearchResult Search(const Board& start, int maxMoves, const SearchBudget& budget);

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
    int depthLimit = 0;
    std::uint64_t cap = 0;  // positions
    unsigned noise = 0;     // added to the scores, 0..noise-1
  };
  struct Limits;

  PassEnd RunPass(const SearchPosition& root, const PassMode& mode, Limits& limits);
  bool PushFrame(const SearchPosition& position, SearchMove reachedBy,
                 const SearchPosition::Undo& undo, const PassMode& mode);

  VisitedTable table_;
  std::vector<Frame> frames_;
  std::vector<SearchMove> moves_;
  std::uint32_t movesEnd_ = 0;  // moves_ past it are free
  std::vector<SearchMove> found_;
  std::uint64_t random_ = 0;
};

}  // namespace zeilade
