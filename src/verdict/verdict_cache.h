#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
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
  int rounds = 0;                   // Undecided: the thinking rounds spent on it

  friend bool operator==(const PositionVerdict&, const PositionVerdict&) = default;
};

// The search's answers per position, so that undo and redo answer at once.
// Looked up by the solver's key (which ignores the order of the rows and the
// two copies of a card) and then the exact board, since a solution's moves
// name cells.
//
// Bounded: never more than `capacity` entries, each a board and at most a
// record's 500 moves (at the default capacity at most about 8,192 × 1.2 kB,
// some 10 MB), plus the kept positions below (at most a line of 501 and a
// solution of 500 boards). Once full, a new answer drops the entry stored
// longest ago that the line of play on screen does not need (see Keep); only
// when those positions alone fill the cache does it drop the oldest of them.
// The entry a store has just made is never the one dropped.
class VerdictCache {
 public:
  static constexpr std::size_t kDefaultCapacity = 8192;
  // A capacity of 0 is taken as 1: a store must keep its own answer.
  explicit VerdictCache(std::size_t capacity = kDefaultCapacity);

  // Null when the position is not (or no longer) known.
  const PositionVerdict* Find(const Board& board) const;
  // Stores the answer; for a solution also every position along it, each
  // with the rest of the moves, so that the solution's moves answer at once.
  // Returns the board's own entry, valid until the next store.
  const PositionVerdict& Store(const Board& board, const SearchResult& result, int rounds = 1);
  // Stores a solution found by other means than a search of this board.
  const PositionVerdict& StoreSolved(const Board& board, std::vector<SolutionMove> moves);
  const PositionVerdict& StoreLost(const Board& board, bool noMove = false);
  // The positions the line of play on screen needs: every position of the
  // line and, when the last one is known solved, every position along its
  // solution. They are dropped last, until the next call.
  void Keep(const std::vector<Board>& line);

  std::size_t size() const { return entries_.size(); }
  std::size_t capacity() const { return capacity_; }

 private:
  struct Entry {
    std::uint64_t key;
    Board board;
    PositionVerdict verdict;
  };
  using Entries = std::list<Entry>;
  using Index = std::unordered_multimap<std::uint64_t, Entries::iterator>;
  const PositionVerdict& Put(const Board& board, PositionVerdict verdict);
  // The index's end when the board is not stored.
  Index::const_iterator Locate(std::uint64_t key, const Board& board) const;
  bool IsKept(const Entry& entry) const;
  void DropOne();

  std::size_t capacity_;
  Entries entries_;  // stored longest ago first
  Index index_;
  std::unordered_multimap<std::uint64_t, Board> kept_;
};

// The key the solver's table files the board under.
std::uint64_t VerdictKey(const Board& board);

}  // namespace zeilade
