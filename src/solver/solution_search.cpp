#include "solver/solution_search.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <stdexcept>

namespace zeilade {
namespace {

using Clock = std::chrono::steady_clock;

// The first pass follows the score alone; most deals are solved there. The
// noise of later passes changes the order among moves of close scores.
constexpr std::uint64_t kFirstPassPositions = 1000;
constexpr std::uint64_t kLaterPassPositions = 500;
constexpr unsigned kNoise = 200;
// How deep a pass may go when it looks for a proof rather than a solution
// that fits the record; paths that long are shortened afterwards.
constexpr int kDeepLimit = 4000;
constexpr std::uint64_t kSeed = 0x5A45494C41444531ULL;
constexpr std::uint64_t kClockEvery = 1024;

std::uint64_t NextRandom(std::uint64_t& state) {
  std::uint64_t x = (state += 0x9E3779B97F4A7C15ULL);
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

// The Luby sequence 1 1 2 1 1 2 4 1 1 2 1 1 2 4 8 ...: restarts by it waste
// at most a logarithmic factor against the best fixed pass length, which is
// not known in advance and differs from deal to deal.
std::uint64_t Luby(std::uint64_t i) {
  for (;;) {
    int k = 1;
    while ((std::uint64_t{1} << k) - 1 < i) ++k;
    if ((std::uint64_t{1} << k) - 1 == i) return std::uint64_t{1} << (k - 1);
    i -= (std::uint64_t{1} << (k - 1)) - 1;
  }
}

std::uint64_t PassCap(int pass) {
  if (pass == 0) return kFirstPassPositions;
  return kLaterPassPositions * Luby(static_cast<std::uint64_t>(pass));
}

unsigned PassNoise(int pass) {
  constexpr unsigned kNoises[] = {kNoise / 3, kNoise, kNoise * 3};
  return pass == 0 ? 0 : kNoises[pass % 3];
}

}  // namespace

struct SolutionSearch::Limits {
  bool timed = false;
  Clock::time_point deadline;
  std::uint64_t positionsLeft = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t visited = 0;
  const std::atomic<bool>* cancel = nullptr;
  bool spent = false;

  // Counts one position; false once the budget is used up.
  bool Take() {
    if (positionsLeft == 0) {
      spent = true;
      return false;
    }
    --positionsLeft;
    ++visited;
    if (visited % kClockEvery == 0 && ((cancel && cancel->load(std::memory_order_relaxed)) ||
                                       (timed && Clock::now() >= deadline)))
      spent = true;
    return !spent;
  }
};

SolutionSearch::SolutionSearch(int tableBits) : table_(tableBits) {
  frames_.reserve(kDeepLimit + 1);
  moves_.reserve(static_cast<std::size_t>(kMostMoves) * 512);
}

bool SolutionSearch::PushFrame(const SearchPosition& position, SearchMove reachedBy,
                               const SearchPosition::Undo& undo, const PassMode& mode) {
  const std::uint32_t begin = movesEnd_;
  // The list only grows: shrinking and growing it again would write every
  // one of its kMostMoves places for each position.
  if (moves_.size() < begin + kMostMoves) moves_.resize(begin + kMostMoves);
  SearchMove* first = moves_.data() + begin;
  const int count = position.LegalMoves(first, mode.set);
  movesEnd_ = begin + static_cast<std::uint32_t>(count);
  if (count == 0) return false;
  if (mode.noise > 0) {
    for (int i = 0; i < count; ++i)
      first[i].score += static_cast<std::int32_t>(NextRandom(random_) % mode.noise);
  }
  // Insertion sort, best first: short lists, and the order is the same on
  // every standard library.
  for (int i = 1; i < count; ++i) {
    const SearchMove move = first[i];
    int j = i;
    for (; j > 0 && first[j - 1].score < move.score; --j) first[j] = first[j - 1];
    first[j] = move;
  }
  frames_.push_back({begin, begin, begin + static_cast<std::uint32_t>(count), reachedBy, undo});
  return true;
}

SolutionSearch::PassEnd SolutionSearch::RunPass(const SearchPosition& root, const PassMode& mode,
                                                Limits& limits) {
  SearchPosition position = root;
  table_.NewPass(mode.cap + 1);
  table_.Add(position.Key(), position.Check());
  frames_.clear();
  movesEnd_ = 0;
  bool cut = false, lost = false;
  std::uint64_t visited = 0;
  PushFrame(position, {}, {}, mode);

  while (!frames_.empty()) {
    Frame& frame = frames_.back();
    if (frame.next == frame.end) {
      const SearchPosition::Undo back = frame.undo;
      movesEnd_ = frame.begin;
      frames_.pop_back();
      if (!frames_.empty()) position.TakeBack(back);
      continue;
    }
    const SearchMove move = moves_[frame.next++];
    const SearchPosition::Undo undo = position.MoveUndoably(move.from, move.to);
    if (position.Finished()) {
      found_.clear();
      for (std::size_t i = 1; i < frames_.size(); ++i) found_.push_back(frames_[i].reachedBy);
      found_.push_back(move);
      return PassEnd::Found;
    }
    const VisitedTable::Insert insert = table_.Add(position.Key(), position.Check());
    if (insert == VisitedTable::Insert::Known) {
      position.TakeBack(undo);
      continue;
    }
    // A full table forgets from here on: the pass may still find a
    // solution, but it proves nothing any more.
    if (insert == VisitedTable::Insert::Full) lost = true;
    if (!limits.Take()) return PassEnd::BudgetSpent;
    if (++visited >= mode.cap) return PassEnd::Stopped;
    // frames_.size() moves lead here; a further one would pass the limit.
    if (static_cast<int>(frames_.size()) >= mode.depthLimit) {
      cut = true;
      position.TakeBack(undo);
      continue;
    }
    if (!PushFrame(position, move, undo, mode)) position.TakeBack(undo);
  }
  if (lost) return PassEnd::Stopped;
  return cut ? PassEnd::ExhaustedWithinDepth : PassEnd::Exhausted;
}

SearchResult SolutionSearch::Search(const Board& start, int maxMoves, const SearchBudget& budget) {
  const SearchPosition root(start);
  SearchResult result;
  if (root.Finished()) {
    result.outcome = SearchOutcome::Solved;
    return result;
  }
  SearchMove anyMove[kMostMoves];
  if (root.LegalMoves(anyMove, SearchPosition::MoveSet::Every) == 0) {
    result.outcome = SearchOutcome::Unwinnable;
    result.positions = 1;
    return result;
  }

  Limits limits;
  if (budget.seconds > 0) {
    limits.timed = true;
    limits.deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                         std::chrono::duration<double>(budget.seconds));
  }
  if (budget.positions > 0) limits.positionsLeft = budget.positions;
  limits.cancel = budget.cancel;
  random_ = kSeed;
  // Passes skip moves that break a finished run, and stay within the moves
  // the record has left, until a pass has seen every position that way;
  // only then is it worth searching every move, and deeper.
  PassMode mode;
  bool deep = false;
  for (int pass = 0;; ++pass) {
    result.passes = pass + 1;
    mode.depthLimit = deep ? kDeepLimit : std::clamp(maxMoves, 0, kDeepLimit);
    mode.cap = PassCap(pass);
    mode.noise = PassNoise(pass);
    const PassEnd end = RunPass(root, mode, limits);
    result.positions = limits.visited;
    switch (end) {
      case PassEnd::Found: {
        std::vector<SolutionMove> moves;
        moves.reserve(found_.size());
        for (const SearchMove& move : found_)
          moves.push_back({ToPackedCell(move.from), ToPackedCell(move.to)});
        if (!ReplaysToFinished(start, moves))
          throw std::logic_error(
              "Interner Fehler: die gefundene Lösung verstößt gegen die Zugregel");
        moves = ShortenSolution(start, std::move(moves));
        if (!ReplaysToFinished(start, moves))
          throw std::logic_error(
              "Interner Fehler: die gekürzte Lösung verstößt gegen die Zugregel");
        if (static_cast<int>(moves.size()) <= maxMoves) {
          result.outcome = SearchOutcome::Solved;
          result.moves = std::move(moves);
          result.tooLong = false;
          return result;
        }
        // Winnable, but not within the record: look on for a shorter way.
        result.tooLong = true;
        deep = false;
        break;
      }
      case PassEnd::Exhausted:
        if (mode.set == SearchPosition::MoveSet::Every) {
          result.outcome = SearchOutcome::Unwinnable;
          return result;
        }
        mode.set = SearchPosition::MoveSet::Every;
        break;
      case PassEnd::ExhaustedWithinDepth:
        // Every position within reach of the limit was seen; only a deeper
        // pass can tell whether a longer way exists or none at all.
        if (deep && mode.set == SearchPosition::MoveSet::Every) return result;
        mode.set = SearchPosition::MoveSet::Every;
        deep = true;
        break;
      case PassEnd::Stopped:
        break;
      case PassEnd::BudgetSpent:
        return result;
    }
  }
}

}  // namespace zeilade
