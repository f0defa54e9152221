/*
 * Looks for a winning line by expanding boards depth by depth and keeping the best-scored children
 * of each depth. Begin sets the start, and Advance then spends a budget of positions, resuming
 * from the member fields wherever the previous call stopped. Advance turns each move of a node
 * into a scored candidate, NextDepth turns the best candidates into nodes, and a finished position
 * goes to Found. Nodes hold no path, just an index into steps_, whose parent links lead back to
 * the start. When a round ends without a win, Advance starts another from the same board.
 */
#include "solver/beam_search.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "solver/dead_position.h"

namespace zeilade {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint64_t kClockEvery = 1024;
constexpr std::uint64_t kBeamSeed = 0x4245414D53454152ULL;
// The moves a round keeps for its paths, 8 bytes each: the memory stays
// bounded whatever the width and the moves allowed.
constexpr std::size_t kMostSteps = std::size_t{1} << 21;

// SplitMix64: the caller's state moves on by a fixed odd step and a scrambled copy is returned, so
// the same seed gives the same noise.
std::uint64_t NextRandom(std::uint64_t& state) {
  std::uint64_t x = (state += 0x9E3779B97F4A7C15ULL);
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

// The clock is read only when no stop was requested and a deadline is set.
bool StopDue(const SearchStop& stop) {
  return stop.token.stop_requested() || (stop.deadline && Clock::now() >= *stop.deadline);
}

void Carry(Board& board, SearchCell from, SearchCell to) {
  const PackedCell source = ToPackedCell(from), target = ToPackedCell(to);
  board.at(PackedColumn(target), PackedRow(target)) =
      board.at(PackedColumn(source), PackedRow(source));
  board.at(PackedColumn(source), PackedRow(source)) = kEmpty;
}

}  // namespace

// mostWidth_ is computed from firstWidth_, so firstWidth_ must stay declared before it. The width
// is at least 1, which NextDepth needs to have a best candidate at the front.
BeamSearch::BeamSearch(int tableBits, std::size_t firstWidth, std::size_t mostWidth)
    : firstWidth_(std::max<std::size_t>(firstWidth, 1)),
      mostWidth_(std::max(mostWidth, firstWidth_)),
      table_(tableBits) {}

void BeamSearch::Begin(const Board& start, int maxMoves) {
  position_.emplace(start);  // throws for a board that is no position
  start_ = start;
  maxMoves_ = std::clamp(maxMoves, 0, 4000);
  result_ = {};
  done_ = false;
  inRound_ = false;
  round_ = 0;
  width_ = firstWidth_;
  // Reseeded for each search, so noise drawn in an earlier search does not carry over.
  random_ = kBeamSeed;
  if (position_->Finished()) {
    result_.outcome = SearchOutcome::Solved;
    done_ = true;
  }
}

void BeamSearch::StartRound() {
  current_.assign(1, Node{start_, kNoStep});
  next_.clear();
  steps_.clear();
  candidates_.clear();
  table_.NewPass();
  const SearchPosition root(start_);
  // The start counts as visited, so a line that returns to it yields no candidate.
  table_.Add(root.Key(), root.Check());
  depth_ = 0;
  roundBest_ = std::numeric_limits<std::int32_t>::min();
  stalled_ = 0;
  nodeIndex_ = 0;
  // Equal counters tell Advance that no node is loaded, so it loads node 0 first.
  moveCount_ = moveNext_ = 0;
  position_.reset();
  inRound_ = true;
  result_.passes = round_ + 1;
}

// Scores the position as it stands after the move. With the default weights, 30 cards in place,
// one gap after a run and one dead gap give 3000 + 100 - 40 = 3060 before noise.
std::int32_t BeamSearch::Evaluate(const SearchPosition& position) {
  int inPlace = 0, sequence = 0, deadGap = 0, gapBehindGap = 0, runGap = 0;
  for (int row = 0; row < kRows; ++row) {
    const int run = position.RunLength(row);
    inPlace += run;
    if (weights_.sequence == 0) continue;
    const auto base = static_cast<SearchCell>(row * 16);
    for (int col = std::max(run + 1, kFirstFieldColumn); col < kColumns; ++col) {
      const CardCode left = position.At(static_cast<SearchCell>(base + col));
      const CardCode right = position.At(static_cast<SearchCell>(base + col + 1));
      if (left != kEmpty && right != kEmpty && right == left - 1) ++sequence;
    }
  }
  // A cell is row * 16 + column: cell 37 is row 2, column 5. A gap can count as a run gap and also
  // as dead or behind a gap.
  for (const SearchCell gap : position.Gaps()) {
    const int col = gap & 15;
    if (col == kAceColumn) continue;
    if (col == position.RunLength(gap >> 4) + 1) ++runGap;
    const CardCode left = position.At(static_cast<SearchCell>(gap - 1));
    if (left == kEmpty)
      ++gapBehindGap;
    else if (RankOf(left) == kTwo && col < kColumns)
      ++deadGap;
  }
  std::int32_t score = weights_.inPlace * inPlace + weights_.sequence * sequence +
                       weights_.deadGap * deadGap + weights_.gapBehindGap * gapBehindGap +
                       weights_.runGap * runGap;
  // random_ runs on from round to round, so two rounds of equal width still draw different noise.
  if (weights_.noise > 0 && round_ > 0)
    score += static_cast<std::int32_t>(NextRandom(random_) % static_cast<unsigned>(weights_.noise));
  return score;
}

bool BeamSearch::NextDepth() {
  if (candidates_.empty() || depth_ >= maxMoves_) return false;
  // The same position reached from two parents is kept once.
  std::sort(candidates_.begin(), candidates_.end(), [](const Candidate& a, const Candidate& b) {
    if (a.key != b.key) return a.key < b.key;
    if (a.check != b.check) return a.check < b.check;
    // Noise can give one position several scores; with the highest first, unique keeps the best of
    // them.
    return a.score > b.score;
  });
  candidates_.erase(std::unique(candidates_.begin(), candidates_.end(),
                                [](const Candidate& a, const Candidate& b) {
                                  return a.key == b.key && a.check == b.check;
                                }),
                    candidates_.end());
  // Best first, ties by key: the same beam on every standard library.
  const auto better = [](const Candidate& a, const Candidate& b) {
    if (a.score != b.score) return a.score > b.score;
    return a.key < b.key;
  };
  const std::size_t keep = std::min(width_, candidates_.size());
  // At a width of 4096, 2^21 steps are enough for 512 full depths.
  if (steps_.size() + keep > kMostSteps) return false;
  std::partial_sort(candidates_.begin(), candidates_.begin() + static_cast<std::ptrdiff_t>(keep),
                    candidates_.end(), better);
  // A beam whose best does not get better wanders: a new round is worth more.
  if (candidates_.front().score > roundBest_) {
    roundBest_ = candidates_.front().score;
    stalled_ = 0;
  } else if (++stalled_ >= weights_.stall) {
    return false;
  }
  next_.clear();
  for (std::size_t i = 0; i < keep; ++i) {
    const Candidate& candidate = candidates_[i];
    const Node& parent = current_[candidate.parent];
    // The index is taken before the push below, so it names the step about to be added.
    Node node{parent.board, static_cast<std::uint32_t>(steps_.size())};
    Carry(node.board, candidate.from, candidate.to);
    steps_.push_back({parent.step, candidate.from, candidate.to});
    next_.push_back(node);
    // A full table only forgets: the beam may come back to a position.
    table_.Add(candidate.key, candidate.check);
  }
  // Candidates refer to their parents by index in current_, so the swap must wait until all kept
  // ones are carried over.
  std::swap(current_, next_);
  candidates_.clear();
  ++depth_;
  nodeIndex_ = 0;
  return true;
}

// The winning move is not in steps_ yet, so it is passed separately. For moves A, B and a winning
// C, the walk collects C, B, A, and the reversal gives A, B, C.
bool BeamSearch::Found(std::uint32_t step, SearchCell from, SearchCell to) {
  std::vector<SolutionMove> moves;
  moves.push_back({ToPackedCell(from), ToPackedCell(to)});
  for (; step != kNoStep; step = steps_[step].parent)
    moves.push_back({ToPackedCell(steps_[step].from), ToPackedCell(steps_[step].to)});
  std::reverse(moves.begin(), moves.end());
  if (!ReplaysToFinished(start_, moves))
    throw std::logic_error("internal error: the solution found breaks the move rule");
  moves = ShortenSolution(start_, std::move(moves));
  if (!ReplaysToFinished(start_, moves))
    throw std::logic_error("internal error: the shortened solution breaks the move rule");
  // The beam is no deeper than the moves allowed, and shortening only
  // shortens.
  result_.outcome = SearchOutcome::Solved;
  result_.moves = std::move(moves);
  return true;
}

bool BeamSearch::Advance(std::uint64_t positions, const SearchStop& stop) {
  if (done_) return true;
  if (StopDue(stop)) return false;
  std::uint64_t left = positions;
  while (!done_) {
    if (!inRound_) StartRound();
    if (moveNext_ == moveCount_) {
      // The node before is done: on to the next, or to the next depth.
      position_.reset();
      if (nodeIndex_ == current_.size()) {
        if (!NextDepth()) {
          // Not a single move to try from the start: no beam ever gets
          // further.
          if (depth_ == 0) {
            done_ = true;
            return true;
          }
          // The beam died out or reached the moves allowed: a wider one, or
          // at the widest another draw of the noise.
          inRound_ = false;
          ++round_;
          // With the default widths the rounds run at 256, 512, 1024, 2048 and 4096, then stay at
          // 4096.
          width_ = std::min(width_ * 2, mostWidth_);
        }
        continue;
      }
      position_.emplace(current_[nodeIndex_].board);
      moveCount_ = moveNext_ = 0;
      if (!IsDeadPosition(*position_))
        moveCount_ = position_->LegalMoves(moves_, SearchPosition::MoveSet::Promising);
      // A dead or moveless node is passed over here, because the loop below, which advances the
      // index after the last move, is not reached for it.
      if (moveCount_ == 0) ++nodeIndex_;
      continue;
    }
    SearchPosition& position = *position_;
    const Node& node = current_[nodeIndex_];
    while (moveNext_ < moveCount_) {
      // Both stops come before the move is taken from the list, so the next call resumes with that
      // same move.
      if (left == 0) return false;
      if (result_.positions % kClockEvery == kClockEvery - 1 && StopDue(stop)) return false;
      const SearchMove move = moves_[moveNext_++];
      const SearchPosition::Undo undo = position.MoveUndoably(move.from, move.to);
      --left;
      ++result_.positions;
      if (position.Finished()) {
        done_ = Found(node.step, move.from, move.to);
        return true;
      }
      // The table knows the positions kept at earlier depths of this round; duplicates among the
      // new candidates are left to NextDepth.
      if (!table_.Contains(position.Key(), position.Check()))
        candidates_.push_back({position.Key(), position.Check(),
                               static_cast<std::uint32_t>(nodeIndex_), Evaluate(position),
                               move.from, move.to});
      // The moves were listed for the node's own position, so each must be taken back before the
      // next is tried.
      position.TakeBack(undo);
    }
    ++nodeIndex_;
  }
  return true;
}

}  // namespace zeilade
