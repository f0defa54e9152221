#include "solver/solution_search.h"

#include <algorithm>
#include <climits>
#include <limits>
#include <stdexcept>

#include "solver/dead_position.h"
#include "solver/stubborn_moves.h"

namespace zeilade {
namespace {

using Clock = std::chrono::steady_clock;

// The first pass follows the score alone; most deals are solved there. The
// noise of later passes changes the order among moves of close scores.
constexpr std::uint64_t kFirstPassPositions = 1000;
constexpr std::uint64_t kLaterPassPositions = 500;
constexpr unsigned kNoise = 200;
// Short restarts: the hint's scores lie far apart, so small noise already
// changes the path; the cycle of ranges mixes small and large changes.
// Passes of 500 positions found the wins of 3,000 random deals with two
// thirds of the positions passes of 2,000 needed. Every other pass leaves
// the finished runs out of the order: it finds what the run terms hide
// (the hardest deals), the others find shorter solutions.
constexpr std::uint64_t kRestartPositions = 500;
constexpr unsigned kRestartNoises[] = {3, 11, 40};
// How deep a pass may go when it looks for a proof rather than a solution
// that fits the record; paths that long are shortened afterwards.
constexpr int kDeepLimit = 4000;
constexpr std::uint64_t kSeed = 0x5A45494C41444531ULL;
constexpr std::uint64_t kRestartSeed = 0x5245535441525453ULL;
constexpr std::uint64_t kClockEvery = 1024;
// Odd, and far from the generator's own step, so that streams never share
// their draws.
constexpr std::uint64_t kStreamStep = 0xD1B54A32D192ED03ULL;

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

bool StopDue(const SearchStop& stop) {
  return stop.token.stop_requested() || (stop.deadline && Clock::now() >= *stop.deadline);
}

}  // namespace

struct SolutionSearch::Limits {
  std::uint64_t left = 0;
  const SearchStop& stop;
  bool stopped = false;

  bool Spent() const { return left == 0 || stopped; }
  // Counts one position of `total` so far.
  void Take(std::uint64_t total) {
    --left;
    if (total % kClockEvery == 0 && StopDue(stop)) stopped = true;
  }
};

SolutionSearch::SolutionSearch(int tableBits, SearchStrategy strategy, int mostTableBits)
    : strategy_(strategy),
      table_(tableBits, strategy == SearchStrategy::Prover ? mostTableBits : 0) {
  frames_.reserve(kDeepLimit + 1);
  moves_.reserve(static_cast<std::size_t>(kMostMoves) * 512);
}

bool SolutionSearch::PushFrame(SearchMove reachedBy, const SearchPosition::Undo& undo) {
  const std::uint32_t begin = movesEnd_;
  // The list only grows: shrinking and growing it again would write every
  // one of its kMostMoves places for each position.
  if (moves_.size() < begin + kMostMoves) moves_.resize(begin + kMostMoves);
  SearchMove* first = moves_.data() + begin;
  int count = position_->LegalMoves(first, mode_.set, mode_.order);
  if (mode_.reduce && (strategy_ != SearchStrategy::Prover || passVisited_ >= everyMoveFirst_))
    count = KeepStubbornMoves(*position_, first, count);
  movesEnd_ = begin + static_cast<std::uint32_t>(count);
  if (count == 0) return false;
  if (mode_.noise > 0) {
    for (int i = 0; i < count; ++i)
      first[i].score += static_cast<std::int32_t>(NextRandom(random_) % mode_.noise);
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

void SolutionSearch::Begin(const Board& start, int maxMoves) {
  root_.emplace(start);
  start_ = start;
  maxMoves_ = std::clamp(maxMoves, 0, kDeepLimit);
  result_ = {};
  done_ = false;
  inPass_ = false;
  pass_ = 0;
  deep_ = false;
  mode_ = {};
  random_ =
      (strategy_ == SearchStrategy::ShortRestarts ? kRestartSeed : kSeed) + stream_ * kStreamStep;
  switch (strategy_) {
    case SearchStrategy::OrderedPasses:
      break;
    case SearchStrategy::ShortRestarts:
      break;
    case SearchStrategy::Prover:
      mode_.set = SearchPosition::MoveSet::Every;
      mode_.depthLimit = INT_MAX;
      mode_.cap = std::numeric_limits<std::uint64_t>::max();
      mode_.prune = true;
      break;
  }

  if (root_->Finished()) {
    result_.outcome = SearchOutcome::Solved;
    done_ = true;
    return;
  }
  SearchMove anyMove[kMostMoves];
  const bool noMove = root_->LegalMoves(anyMove, SearchPosition::MoveSet::Every) == 0;
  if (noMove || (pruning_ && IsDeadPosition(*root_))) {
    result_.outcome = SearchOutcome::Unwinnable;
    result_.proof = noMove ? SearchProof::NoMove : SearchProof::FixedCards;
    result_.positions = 1;
    done_ = true;
  }
}

void SolutionSearch::StartPass() {
  switch (strategy_) {
    case SearchStrategy::OrderedPasses:
      // Passes skip moves that break a finished run, and stay within the
      // moves the record has left, until a pass has seen every position that
      // way; only then is it worth searching every move, and deeper.
      mode_.depthLimit = deep_ ? kDeepLimit : maxMoves_;
      mode_.cap = PassCap(pass_);
      mode_.noise = PassNoise(pass_);
      mode_.prune = pruning_ && (pruneEveryPass_ || mode_.set == SearchPosition::MoveSet::Every);
      // Stubborn sets only where no proof can come from: a pass of the
      // promising moves never proves anything, and one of every move, which
      // may, has a depth limit, under which they are not sound.
      mode_.reduce = reducePromising_ && mode_.set == SearchPosition::MoveSet::Promising;
      break;
    case SearchStrategy::ShortRestarts:
      mode_.depthLimit = maxMoves_;
      mode_.cap = kRestartPositions;
      mode_.noise = kRestartNoises[pass_ % 3];
      mode_.order =
          pass_ % 2 == 0 ? SearchPosition::Order::HintAndRuns : SearchPosition::Order::HintOnly;
      break;
    case SearchStrategy::Prover:
      mode_.prune = pruning_;
      // Sound only without a depth limit: the prover has none.
      mode_.reduce = reduction_;
      break;
  }
  result_.passes = pass_ + 1;
  position_ = *root_;
  const auto most = std::numeric_limits<std::uint64_t>::max();
  table_.NewPass(mode_.cap == most ? most : mode_.cap + 1);
  table_.Add(position_->Key(), position_->Check());
  frames_.clear();
  movesEnd_ = 0;
  passVisited_ = 0;
  cut_ = false;
  lost_ = false;
  PushFrame({}, {});
  inPass_ = true;
}

SolutionSearch::PassEnd SolutionSearch::RunPass(Limits& limits) {
  SearchPosition& position = *position_;
  while (!frames_.empty()) {
    if (limits.Spent()) return PassEnd::BudgetSpent;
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
    if (insert == VisitedTable::Insert::Full) {
      // The prover's table is at its largest: it can prove nothing more.
      if (strategy_ == SearchStrategy::Prover) return PassEnd::Stopped;
      // A full table forgets from here on: the pass may still find a
      // solution, but it proves nothing any more.
      lost_ = true;
    }
    limits.Take(++result_.positions);
    if (++passVisited_ >= mode_.cap) return PassEnd::Stopped;
    // frames_.size() moves lead here; a further one would pass the limit.
    if (static_cast<int>(frames_.size()) >= mode_.depthLimit) {
      cut_ = true;
      position.TakeBack(undo);
      continue;
    }
    // Lost for certain: nothing below it needs a look.
    if (mode_.prune && IsDeadPosition(position)) {
      position.TakeBack(undo);
      continue;
    }
    if (!PushFrame(move, undo)) position.TakeBack(undo);
  }
  if (lost_) return PassEnd::Stopped;
  return cut_ ? PassEnd::ExhaustedWithinDepth : PassEnd::Exhausted;
}

bool SolutionSearch::Found() {
  std::vector<SolutionMove> moves;
  moves.reserve(found_.size());
  for (const SearchMove& move : found_)
    moves.push_back({ToPackedCell(move.from), ToPackedCell(move.to)});
  if (!ReplaysToFinished(start_, moves))
    throw std::logic_error("internal error: the solution found breaks the move rule");
  // Shortening costs about the square of the length: a path beyond the
  // deepest pass is only the news that the position is winnable.
  if (static_cast<int>(moves.size()) <= kDeepLimit) {
    moves = ShortenSolution(start_, std::move(moves));
    if (!ReplaysToFinished(start_, moves))
      throw std::logic_error("internal error: the shortened solution breaks the move rule");
    if (static_cast<int>(moves.size()) <= maxMoves_) {
      result_.outcome = SearchOutcome::Solved;
      result_.moves = std::move(moves);
      result_.tooLong = false;
      return true;
    }
  }
  // Winnable, but not within the record.
  result_.tooLong = true;
  return false;
}

void SolutionSearch::EndPass(PassEnd end) {
  inPass_ = false;
  ++pass_;
  const bool everyMove = mode_.set == SearchPosition::MoveSet::Every;
  switch (end) {
    case PassEnd::Found:
      if (Found() || strategy_ == SearchStrategy::Prover) {
        done_ = true;
        return;
      }
      // Look on for a shorter way.
      deep_ = false;
      return;
    case PassEnd::Exhausted:
      if (everyMove) {
        result_.outcome = SearchOutcome::Unwinnable;
        result_.proof = SearchProof::Search;
        done_ = true;
        return;
      }
      mode_.set = SearchPosition::MoveSet::Every;
      return;
    case PassEnd::ExhaustedWithinDepth:
      // Every position within reach of the limit was seen; only a deeper
      // pass can tell whether a longer way exists or none at all.
      if (everyMove && (deep_ || strategy_ != SearchStrategy::OrderedPasses)) {
        done_ = true;
        return;
      }
      mode_.set = SearchPosition::MoveSet::Every;
      deep_ = true;
      return;
    case PassEnd::Stopped:
      if (strategy_ == SearchStrategy::Prover) done_ = true;
      return;
    case PassEnd::BudgetSpent:
      return;
  }
}

bool SolutionSearch::Advance(std::uint64_t positions, const SearchStop& stop) {
  if (done_) return true;
  if (StopDue(stop)) return false;
  Limits limits{positions, stop};
  while (!done_) {
    if (!inPass_) StartPass();
    const PassEnd end = RunPass(limits);
    if (end == PassEnd::BudgetSpent) return false;
    EndPass(end);
  }
  return true;
}

SearchResult SolutionSearch::Search(const Board& start, int maxMoves, const SearchBudget& budget) {
  Begin(start, maxMoves);
  SearchStop stop;
  if (budget.seconds > 0)
    stop.deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                       std::chrono::duration<double>(budget.seconds));
  Advance(budget.positions > 0 ? budget.positions : std::numeric_limits<std::uint64_t>::max(),
          stop);
  return result_;
}

}  // namespace zeilade
