#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "model/board.h"
#include "solver/solution_search.h"

namespace zeilade {

// What the search said about one position: solved with the moves from it,
// proven lost, or undecided within the budget.
struct PositionVerdict {
  SearchOutcome outcome = SearchOutcome::Undecided;
  std::vector<SolutionMove> moves;  // Solved: the solution from this position
  bool noMove = false;              // Unwinnable: not a single move is possible
};

// The search's answers per position, so that undo and redo answer at once.
// Looked up by the solver's key (which ignores the order of the rows and the
// two copies of a card) and then the exact board, since a solution's moves
// name cells. Bounded: once full it starts afresh.
class VerdictCache {
 public:
  static constexpr std::size_t kDefaultCapacity = 8192;
  explicit VerdictCache(std::size_t capacity = kDefaultCapacity) : capacity_(capacity) {}

  const PositionVerdict* Find(const Board& board) const;
  // Stores the answer; for a solution also every position along it, each
  // with the rest of the moves, so that the solution's moves answer at once.
  void Store(const Board& board, const SearchResult& result);
  void StoreLost(const Board& board, bool noMove = false);
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    Board board;
    PositionVerdict verdict;
  };
  void Put(const Board& board, PositionVerdict verdict);

  std::size_t capacity_;
  std::unordered_multimap<std::uint64_t, Entry> entries_;
};

// The key the solver's table files the board under.
std::uint64_t VerdictKey(const Board& board);

}  // namespace zeilade
