/*
 * Keeps search answers per board: entries sharing a key are told apart by comparing whole boards,
 * and a solution is spread over the positions it passes through.
 */
#include "verdict/verdict_cache.h"

#include "solver/search_position.h"

namespace zeilade {

std::uint64_t VerdictKey(const Board& board) {
  return SearchPosition(board).Key();
}

const PositionVerdict* VerdictCache::Find(const Board& board) const {
  const auto [first, last] = entries_.equal_range(VerdictKey(board));
  for (auto it = first; it != last; ++it)
    if (it->second.board == board) return &it->second.verdict;
  return nullptr;
}

void VerdictCache::Put(const Board& board, PositionVerdict verdict) {
  const std::uint64_t key = VerdictKey(board);
  const auto [first, last] = entries_.equal_range(key);
  for (auto it = first; it != last; ++it) {
    if (it->second.board == board) {
      it->second.verdict = std::move(verdict);
      return;
    }
  }
  // Reached only for a board not yet held, so overwriting an answer never empties the cache.
  // Clearing invalidates the pointers Find gave out before.
  if (entries_.size() >= capacity_) entries_.clear();
  entries_.emplace(key, Entry{board, std::move(verdict)});
}

void VerdictCache::Store(const Board& board, const SearchResult& result) {
  if (result.outcome != SearchOutcome::Solved) {
    Put(board, {result.outcome, {}, result.proof == SearchProof::NoMove});
    return;
  }
  Board along = board;
  // Three moves give four entries, with 3, 2, 1 and 0 moves left; the break keeps the last round
  // from reading past the end of moves.
  for (std::size_t done = 0; done <= result.moves.size(); ++done) {
    Put(along, {SearchOutcome::Solved,
                std::vector<SolutionMove>(result.moves.begin() + static_cast<std::ptrdiff_t>(done),
                                          result.moves.end()),
                false});
    if (done == result.moves.size()) break;
    const SolutionMove move = result.moves[done];
    CardCode& from = along.at(PackedColumn(move.from), PackedRow(move.from));
    // from refers to the cell itself, so the card is copied before the cell is emptied.
    along.at(PackedColumn(move.to), PackedRow(move.to)) = from;
    from = kEmpty;
  }
}

void VerdictCache::StoreLost(const Board& board, bool noMove) {
  Put(board, {SearchOutcome::Unwinnable, {}, noMove});
}

}  // namespace zeilade
