/*
 * Remembers search answers per board in a list ordered by when each was stored, with a hash index
 * from the solver's key into that list and a second table of boards to protect. A lookup narrows
 * by key and then compares whole boards, since different boards can share a key. Every store ends
 * in Put, which makes room first and appends at the young end; a solution is first unrolled into
 * one entry for each board along it. Keep only marks boards, so it can protect a position before
 * its answer exists.
 */
#include "verdict/verdict_cache.h"

#include <algorithm>

#include "solver/search_position.h"

namespace zeilade {
namespace {

// The target is written before the source is emptied, because `from` refers to the source cell
// itself.
void ApplySolutionMove(Board& board, const SolutionMove& move) {
  CardCode& from = board.at(PackedColumn(move.from), PackedRow(move.from));
  board.at(PackedColumn(move.to), PackedRow(move.to)) = from;
  from = kEmpty;
}

}  // namespace

std::uint64_t VerdictKey(const Board& board) {
  return SearchPosition(board).Key();
}

VerdictCache::VerdictCache(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 1)) {}

VerdictCache::Index::const_iterator VerdictCache::Locate(std::uint64_t key,
                                                         const Board& board) const {
  const auto [first, last] = index_.equal_range(key);
  for (auto it = first; it != last; ++it)
    if (it->second->board == board) return it;
  return index_.end();
}

const PositionVerdict* VerdictCache::Find(const Board& board) const {
  const auto found = Locate(VerdictKey(board), board);
  return found == index_.end() ? nullptr : &found->second->verdict;
}

bool VerdictCache::IsKept(const Entry& entry) const {
  const auto [first, last] = kept_.equal_range(entry.key);
  return std::any_of(first, last, [&](const auto& kept) { return kept.second == entry.board; });
}

// Needs at least one entry. The search runs from the oldest entry on, so it takes longer the more
// kept entries sit at that end.
void VerdictCache::DropOne() {
  auto victim = std::find_if(entries_.begin(), entries_.end(),
                             [&](const Entry& entry) { return !IsKept(entry); });
  if (victim == entries_.end()) victim = entries_.begin();
  // The index row goes first, while the victim's key can still be read. Several boards may share
  // that key, so the row is picked by its list iterator.
  const auto [first, last] = index_.equal_range(victim->key);
  for (auto it = first; it != last; ++it) {
    if (it->second == victim) {
      index_.erase(it);
      break;
    }
  }
  entries_.erase(victim);
}

const PositionVerdict& VerdictCache::Put(const Board& board, PositionVerdict verdict) {
  const std::uint64_t key = VerdictKey(board);
  if (const auto found = Locate(key, board); found != index_.end()) {
    const Entries::iterator it = found->second;
    it->verdict = std::move(verdict);
    // Splicing relinks the node without copying it, so the iterator held in the index stays valid.
    entries_.splice(entries_.end(), entries_, it);  // stored anew: the youngest
    return it->verdict;
  }
  // Dropped before the new entry goes in, so the new one always stays.
  while (entries_.size() >= capacity_) DropOne();
  entries_.push_back(Entry{key, board, std::move(verdict)});
  const auto it = std::prev(entries_.end());
  index_.emplace(key, it);
  return it->verdict;
}

const PositionVerdict& VerdictCache::Store(const Board& board, const SearchResult& result,
                                           int rounds) {
  if (result.outcome != SearchOutcome::Solved)
    return Put(board, {result.outcome,
                       {},
                       result.proof == SearchProof::NoMove,
                       result.outcome == SearchOutcome::Undecided ? rounds : 0});
  // along[i] is the board after i moves. With 3 moves, along[3] is stored with none left, along[2]
  // with 1, along[1] with 2, and last the searched board with all 3.
  std::vector<Board> along{board};
  along.reserve(result.moves.size() + 1);
  for (const SolutionMove& move : result.moves) {
    along.push_back(along.back());
    ApplySolutionMove(along.back(), move);
  }
  // From the end back to the board searched, which is stored last and so
  // is never dropped by the positions after it.
  for (std::size_t done = result.moves.size(); done > 0; --done)
    Put(along[done],
        {SearchOutcome::Solved,
         std::vector<SolutionMove>(result.moves.begin() + static_cast<std::ptrdiff_t>(done),
                                   result.moves.end()),
         false});
  return Put(board, {SearchOutcome::Solved, result.moves, false});
}

const PositionVerdict& VerdictCache::StoreLost(const Board& board, bool noMove) {
  return Put(board, {SearchOutcome::Unwinnable, {}, noMove});
}

const PositionVerdict& VerdictCache::StoreSolved(const Board& board,
                                                 std::vector<SolutionMove> moves) {
  SearchResult result;
  result.outcome = SearchOutcome::Solved;
  result.moves = std::move(moves);
  return Store(board, result);
}

void VerdictCache::Keep(const std::vector<Board>& line) {
  kept_.clear();
  for (const Board& board : line) kept_.emplace(VerdictKey(board), board);
  if (line.empty()) return;
  const PositionVerdict* last = Find(line.back());
  if (!last || last->outcome != SearchOutcome::Solved) return;
  // The solution is replayed on a copy, so its boards are protected even where their own entries
  // are gone.
  Board along = line.back();
  for (const SolutionMove& move : last->moves) {
    ApplySolutionMove(along, move);
    kept_.emplace(VerdictKey(along), along);
  }
}

}  // namespace zeilade
