#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/board.h"
#include "solver/search_position.h"
#include "solver/solution_search.h"
#include "solver/visited_table.h"

namespace zeilade {

// How the beam weighs a position: the more cards stand in the finished runs
// from the left and the fewer gaps are blocked, the closer the finish.
struct BeamWeights {
  int inPlace = 100;       // per card of a finished run
  int sequence = 0;        // per card lying on its follower's left outside a run
  int deadGap = -40;       // per gap behind a two, left of the last column
  int gapBehindGap = -10;  // per gap whose left neighbour is a gap
  int runGap = 100;        // per gap right after a finished run
  int noise = 20;          // added to each score, 0..noise-1, from the second round on
  int stall = 20;          // depths without a better best score that end a round
};

// Breadth-first search that keeps only the best positions of each depth by
// BeamWeights (a beam), over the moves that break no finished run. A round
// ends when the beam dies out, reaches the moves allowed or stops getting
// better; the next is twice as wide, and at the widest the noise draws
// another beam. Where the depth-first passes dig through the subtree of an
// early choice, the beam weighs the positions of many lines side by side:
// on the positions the window's first search left undecided it won many
// that the ordered passes miss, often within a few hundred thousand
// positions. It never proves a position lost. Every win is checked by the
// move rule and shortened; a position is visited when it is scored.
//
// One object per thread: it keeps its tables from search to search.
class BeamSearch {
 public:
  static constexpr std::size_t kFirstWidth = 256;
  static constexpr std::size_t kMostWidth = 4096;

  // The table remembers the positions the beams kept (at most 2^tableBits
  // entries of 16 bytes, three quarters filled), so a round never comes back
  // to one. A round keeps at most 2^21 moves (16 MB) for its paths.
  explicit BeamSearch(int tableBits = 20, std::size_t firstWidth = kFirstWidth,
                      std::size_t mostWidth = kMostWidth);

  void UseWeights(const BeamWeights& weights) { weights_ = weights; }

  // As SolutionSearch: Begin, then Advance until it returns true (a
  // solution within maxMoves) or the caller stops it.
  void Begin(const Board& start, int maxMoves);
  bool Advance(std::uint64_t positions, const SearchStop& stop = {});
  const SearchResult& Result() const { return result_; }
  bool Done() const { return done_; }
  std::size_t TableBytes() const { return table_.Bytes(); }

 private:
  static constexpr std::uint32_t kNoStep = 0xFFFFFFFFu;
  struct Node {
    Board board;
    std::uint32_t step = kNoStep;  // the move that led here, in steps_
  };
  struct Step {
    std::uint32_t parent = kNoStep;
    SearchCell from = 0;
    SearchCell to = 0;
  };
  struct Candidate {
    std::uint64_t key = 0;
    std::uint32_t check = 0;
    std::uint32_t parent = 0;  // in current_
    std::int32_t score = 0;
    SearchCell from = 0;
    SearchCell to = 0;
  };

  void StartRound();
  // The best candidates become the next depth; false when none is left.
  bool NextDepth();
  std::int32_t Evaluate(const SearchPosition& position);
  bool Found(std::uint32_t step, SearchCell from, SearchCell to);

  BeamWeights weights_;
  std::size_t firstWidth_;
  std::size_t mostWidth_;
  VisitedTable table_;
  std::vector<Node> current_, next_;
  std::vector<Step> steps_;
  std::vector<Candidate> candidates_;
  std::uint64_t random_ = 0;

  Board start_;
  int maxMoves_ = 0;
  std::size_t width_ = 0;
  int round_ = 0;
  int depth_ = 0;
  std::int32_t roundBest_ = 0;
  int stalled_ = 0;
  bool inRound_ = false;
  std::size_t nodeIndex_ = 0;
  // The node being expanded: its position and moves.
  std::optional<SearchPosition> position_;
  SearchMove moves_[kMostMoves];
  int moveCount_ = 0;
  int moveNext_ = 0;
  bool done_ = true;
  SearchResult result_;
};

}  // namespace zeilade
