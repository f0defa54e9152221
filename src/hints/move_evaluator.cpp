#include "hints/move_evaluator.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <utility>

namespace zeilade {
namespace {

// A column's eight rows lie next to each other in the Board, so a column is
// searched as one 64-bit word, row 1 in the lowest byte; the rows found still
// come out column by column, row by row, which decides ties.
constexpr std::uint64_t kEveryByte = 0x0101010101010101ULL;
constexpr std::uint64_t kLowSevenBits = 0x7F7F7F7F7F7F7F7FULL;

// The top bit of every byte that is zero, and no other bit (no carry
// crosses from one byte into the next).
constexpr std::uint64_t ZeroBytes(std::uint64_t word) {
  return ~(((word & kLowSevenBits) + kLowSevenBits) | word | kLowSevenBits);
}

constexpr std::uint64_t AceBytes(std::uint64_t word) {
  return ZeroBytes((word & (kEveryByte * 0x0F)) ^ (kEveryByte * kAce));
}

// The first marked row of a mark word (row 1 in the lowest byte), and the
// marks without it.
constexpr int FirstMarkedRow(std::uint64_t marks) {
  return std::countr_zero(marks) / 8 + 1;
}
constexpr std::uint64_t WithoutFirstMark(std::uint64_t marks) {
  return marks & (marks - 1);
}

// Finds the cells the hint looks at by scanning the board: its columns as
// words, read once per hint.
struct ColumnWords {
  std::uint64_t word[kColumns + 1] = {};

  explicit ColumnWords(const Board& board) {
    for (int col = 1; col <= kColumns; ++col) {
      if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&word[col], &board.cells[col][1], sizeof word[col]);
      } else {
        for (int row = kRows; row >= 1; --row) word[col] = word[col] << 8 | board.at(col, row);
      }
    }
  }

  template <class Visit>
  void ForEachGap(const Visit& visit) const {
    for (int col = 1; col <= kColumns; ++col)
      for (std::uint64_t gaps = ZeroBytes(word[col]); gaps != 0; gaps = WithoutFirstMark(gaps))
        visit(col, FirstMarkedRow(gaps));
  }
  template <class Visit>
  void ForEachAce(const Visit& visit) const {
    for (int col = kFirstFieldColumn; col <= kColumns; ++col)
      for (std::uint64_t aces = AceBytes(word[col]); aces != 0; aces = WithoutFirstMark(aces))
        visit(col, FirstMarkedRow(aces));
  }
  template <class Visit>
  void ForEachCopy(CardCode card, const Visit& visit) const {
    const std::uint64_t pattern = kEveryByte * card;
#pragma GCC unroll 14
    for (int col = 1; col <= kColumns; ++col) {
      // Most columns hold no copy; a cheaper test that is exact about "none"
      // comes first.
      const std::uint64_t x = word[col] ^ pattern;
      if (((x - kEveryByte) & ~x & ~kLowSevenBits) == 0) continue;
      for (std::uint64_t marks = ZeroBytes(x); marks != 0; marks = WithoutFirstMark(marks))
        visit(col, FirstMarkedRow(marks));
    }
  }
};

// Finds the same cells, in the same order, from the places the caller keeps.
struct KnownCells {
  const CardCells& cells;

  template <class Visit>
  void ForEachGap(const Visit& visit) const {
    for (std::size_t word = 0; word < cells.gaps.size(); ++word) {
      for (std::uint64_t bits = cells.gaps[word]; bits != 0; bits &= bits - 1) {
        const int cell = static_cast<int>(word * 64) + std::countr_zero(bits);
        visit(cell >> 4, cell & 15);
      }
    }
  }
  template <class Visit>
  void ForEachAce(const Visit& visit) const {
    std::array<std::uint8_t, 8> found{};
    std::size_t count = 0;
    for (const int suit : {kClubs, kSpades, kHearts, kDiamonds})
      for (const std::uint8_t cell : cells.copies[MakeCard(suit, kAce)])
        if ((cell >> 4) != kAceColumn) found[count++] = cell;
    // Cells as column * 16 + row sort in the order the scan meets them.
    for (std::size_t i = 1; i < count; ++i)
      for (std::size_t j = i; j > 0 && found[j - 1] > found[j]; --j)
        std::swap(found[j - 1], found[j]);
    for (std::size_t i = 0; i < count; ++i) visit(found[i] >> 4, found[i] & 15);
  }
  template <class Visit>
  void ForEachCopy(CardCode card, const Visit& visit) const {
    const auto [first, second] = std::minmax(cells.copies[card][0], cells.copies[card][1]);
    visit(first >> 4, first & 15);
    visit(second >> 4, second & 15);
  }
};

// The weights were tuned as a set; they are not meant to be read one by one.
constexpr std::int32_t kEmptyRunCell = 331;
constexpr std::int32_t kLaterAceBase = 120;
constexpr std::int32_t kWantedOnEdgeColumn = 669;
constexpr std::int32_t kWantedOnHomeColumn = 448;

constexpr std::int32_t kLeftOnEdgeColumn = 721;
constexpr std::int32_t kLeftOnHomeColumn = 441;
constexpr std::int32_t kTwoPerColumn = 101;
constexpr std::int32_t kThreeIntoLastColumn = -150;
constexpr std::int32_t kThreePerColumn = 59;
constexpr std::int32_t kFourPerColumn = 2;
constexpr std::int32_t kEmptyRightOfCard = 20;
constexpr std::int32_t kAlreadyBehindLeader = -1809;
constexpr std::int32_t kFollowerRightOfCard = 87;
constexpr std::int32_t kOtherRightOfCard = -57;
constexpr std::int32_t kWantedRightOfGap = -11;
constexpr std::int32_t kBehindTwo = -494;
constexpr std::int32_t kCardOnEdgeColumnFollowed = -1;
constexpr std::int32_t kCardOnEdgeColumnAlone = -585;
constexpr std::int32_t kCardOnHomeColumn = -394;
constexpr std::int32_t kCardOnHomeColumnFollowed = 383;

// Compile-time switch: without an explainer, the per-candidate record is never built.
struct Silent {
  static constexpr bool kActive = false;
  void Tell(const CandidateExplanation&) const {}
};

struct Telling {
  static constexpr bool kActive = true;
  HintExplainer& explainer;
  void Tell(const CandidateExplanation& candidate) const { explainer.Candidate(candidate); }
};

// The fast scores, each candidate written down as it is met.
struct Listing {
  static constexpr bool kActive = false;
  ScoredCandidate* out;
  int* count;
  void Tell(const CandidateExplanation&) const {}
  void List(int gc, int gr, int cc, int cr, std::int32_t score) const {
    out[(*count)++] = {static_cast<std::uint8_t>(cc), static_cast<std::uint8_t>(cr),
                       static_cast<std::uint8_t>(gc), static_cast<std::uint8_t>(gr), score};
  }
};

// The terms one by one, as the explanation shows them. Ranks are 0 for an
// empty cell.
constexpr std::int32_t LeftOnEdgeTerm(int leftRank, int cc) {
  return leftRank != 0 && leftRank == 17 - cc ? kLeftOnEdgeColumn : 0;
}
constexpr std::int32_t LeftOnHomeTerm(int leftRank, int cc) {
  return leftRank != 0 && leftRank == 16 - cc && leftRank != kTwo ? kLeftOnHomeColumn : 0;
}
constexpr std::int32_t BehindTwoTerm(int leftRank) {
  return leftRank == kTwo ? kBehindTwo : 0;
}

constexpr std::int32_t TwoDistanceTerm(int wantedRank, int gc, int distance) {
  return gc != kAceColumn && wantedRank == 2 ? kTwoPerColumn * distance : 0;
}
constexpr std::int32_t ThreeDistanceTerm(int wantedRank, int gc, int distance) {
  if (gc == kAceColumn || wantedRank != 3) return 0;
  return gc == kColumns ? kThreeIntoLastColumn : kThreePerColumn * distance;
}
constexpr std::int32_t FourDistanceTerm(int wantedRank, int gc, int distance) {
  return gc != kAceColumn && wantedRank == 4 && gc <= 12 ? kFourPerColumn * distance : 0;
}

constexpr std::int32_t CardOnEdgeTerm(int cardRank, int cc, bool followed) {
  if (cc != EdgeColumn(cardRank)) return 0;
  return followed ? kCardOnEdgeColumnFollowed : kCardOnEdgeColumnAlone;
}
constexpr std::int32_t CardOnHomeTerm(int cardRank, int cc, bool followed) {
  if (cc != HomeColumn(cardRank)) return 0;
  return kCardOnHomeColumn + (followed ? kCardOnHomeColumnFollowed : 0);
}

// Most terms depend on a rank and a column only; summed into tables they cost
// one load each instead of a row of compares whose outcome is hard to predict.
using RankByColumn = std::array<std::array<std::int32_t, 16>, 16>;

constexpr RankByColumn kLeftTerms = [] {
  RankByColumn table{};
  for (int rank = 0; rank < 16; ++rank)
    for (int cc = 0; cc < 16; ++cc)
      table[rank][cc] = LeftOnEdgeTerm(rank, cc) + LeftOnHomeTerm(rank, cc) + BehindTwoTerm(rank);
  return table;
}();

// Terms 3 to 5 are linear in the distance: per column and fixed part.
constexpr RankByColumn DistanceTable(int distance) {
  RankByColumn table{};
  for (int rank = 0; rank < 16; ++rank)
    for (int gc = 0; gc < 16; ++gc)
      table[rank][gc] = TwoDistanceTerm(rank, gc, distance) +
                        ThreeDistanceTerm(rank, gc, distance) +
                        FourDistanceTerm(rank, gc, distance);
  return table;
}
constexpr RankByColumn kDistanceFixed = DistanceTable(0);
constexpr RankByColumn kDistancePerColumn = [] {
  RankByColumn table = DistanceTable(1);
  for (int rank = 0; rank < 16; ++rank)
    for (int gc = 0; gc < 16; ++gc) table[rank][gc] -= kDistanceFixed[rank][gc];
  return table;
}();

constexpr std::array<RankByColumn, 2> kCardTerms = [] {
  std::array<RankByColumn, 2> table{};
  for (int followed = 0; followed < 2; ++followed)
    for (int rank = 0; rank < 16; ++rank)
      for (int cc = 0; cc < 16; ++cc)
        table[followed][rank][cc] =
            CardOnEdgeTerm(rank, cc, followed != 0) + CardOnHomeTerm(rank, cc, followed != 0);
  return table;
}();

template <class Explain>
[[gnu::always_inline]] inline void Candidate(HintScan& scan, const Board& board,
                                             RandomGenerator& random, int gc, int gr, int cc,
                                             int cr, const Explain& explain) {
  const int wanted = scan.wantedCard;
  const int wantedRank = RankOf(scan.wantedCard);
  const int card = board.at(cc, cr);
  const int cardRank = RankOf(board.at(cc, cr));
  const int left = cc > 1 ? board.at(cc - 1, cr) : kEmpty;
  const int leftRank = RankOf(static_cast<CardCode>(left));
  const bool hasRight = cc < kColumns;
  const int right = hasRight ? board.at(hasRight ? cc + 1 : cc, cr) : kEmpty;
  const bool gapHasRight = gc < kColumns;
  const int rightOfGap = board.at(gapHasRight ? gc + 1 : gc, gr);
  const int distance = gc - cc;
  const bool followed = hasRight & (right == card - 1);

  // The terms that look at particular cards.
  const std::int32_t emptyRight = kEmptyRightOfCard * (hasRight & (right == kEmpty));
  const std::int32_t behindLeader = kAlreadyBehindLeader * (left == wanted + 1);
  const std::int32_t rightOfCard =
      (right == wanted - 1 ? kFollowerRightOfCard : kOtherRightOfCard) *
      (hasRight & (wantedRank > 2));
  const std::int32_t wantedRightOfGap = kWantedRightOfGap * (gapHasRight & (rightOfGap == wanted));

  std::int32_t score;
  if constexpr (Explain::kActive) {
    score = scan.gapBase;
  } else {
    score = scan.gapBase + kLeftTerms[leftRank][cc] +
            kDistancePerColumn[wantedRank][gc] * distance + kDistanceFixed[wantedRank][gc] +
            kCardTerms[followed][cardRank][cc] + emptyRight + behindLeader + rightOfCard +
            wantedRightOfGap;
  }
  std::int32_t t[CandidateExplanation::kTermCount] = {};
  if constexpr (Explain::kActive) {
    t[0] = LeftOnEdgeTerm(leftRank, cc);
    t[1] = LeftOnHomeTerm(leftRank, cc);
    t[2] = TwoDistanceTerm(wantedRank, gc, distance);
    t[3] = ThreeDistanceTerm(wantedRank, gc, distance);
    t[4] = FourDistanceTerm(wantedRank, gc, distance);
    t[5] = emptyRight;
    t[6] = behindLeader;
    t[7] = rightOfCard;
    t[8] = wantedRightOfGap;
    t[9] = BehindTwoTerm(leftRank);
    t[10] = CardOnEdgeTerm(cardRank, cc, followed);
    t[11] = CardOnHomeTerm(cardRank, cc, followed);
    for (const std::int32_t term : t) score += term;
  }

  // A list wants every candidate as it is, without the draw or the best.
  if constexpr (requires { explain.List(gc, gr, cc, cr, score); }) {
    explain.List(gc, gr, cc, cr, score);
    return;
  }
  const std::uint32_t draw = random.RandomBelow(3);
  const bool becameBest = score + static_cast<std::int32_t>(draw / 2) > scan.bestScore;
  if (becameBest) {
    scan.bestScore = score;
    scan.bestSourceCol = static_cast<std::uint8_t>(cc);
    scan.bestSourceRow = static_cast<std::uint8_t>(cr);
    scan.bestTargetCol = static_cast<std::uint8_t>(gc);
    scan.bestTargetRow = static_cast<std::uint8_t>(gr);
  }

  if constexpr (Explain::kActive) {
    CandidateExplanation told;
    told.gapCol = gc;
    told.gapRow = gr;
    told.cardCol = cc;
    told.cardRow = cr;
    told.card = static_cast<CardCode>(card);
    told.wantedCard = scan.wantedCard;
    told.gapBase = scan.gapBase;
    for (int i = 0; i < CandidateExplanation::kTermCount; ++i) told.terms[i] = t[i];
    told.score = score;
    told.draw = draw;
    told.becameBest = becameBest;
    explain.Tell(told);
  }
}

template <class Explain, class Cells>
[[gnu::always_inline]] inline void Gap(HintScan& scan, const Board& board, const Cells& cells,
                                       RandomGenerator& random, int gc, int gr,
                                       const Explain& explain) {
  scan.gapBase = 0;
  for (int col = gc + 1; col <= kColumns && board.at(col, gr) == kEmpty; ++col)
    scan.gapBase += kEmptyRunCell;

  if (gc == kAceColumn) {
    cells.ForEachAce([&](int col, int row) {
      scan.wantedCard = board.at(col, row);
      Candidate(scan, board, random, gc, gr, col, row, explain);
      // Only the first ace is scored on an empty base; the later ones
      // compete on a base that keeps the first one from winning by default.
      if (scan.gapBase == 0) scan.gapBase = kLaterAceBase;
    });
    return;
  }

  const CardCode left = board.at(gc - 1, gr);
  if (left == kEmpty || RankOf(left) == kTwo) return;
  const CardCode wanted = static_cast<CardCode>(left - 1);
  scan.wantedCard = wanted;
  scan.gapBase += RankOf(left);
  if (EdgeColumn(RankOf(wanted)) == gc)
    scan.gapBase += kWantedOnEdgeColumn;
  else if (HomeColumn(RankOf(wanted)) == gc)
    scan.gapBase += kWantedOnHomeColumn;

  cells.ForEachCopy(
      wanted, [&](int col, int row) { Candidate(scan, board, random, gc, gr, col, row, explain); });
}

template <class Explain, class Cells>
HintScan Best(const Board& board, const Cells& cells, RandomGenerator& random,
              const Explain& explain) {
  // Local copies: the Board is read as bytes, which may alias anything, so
  // state reached through references would be reloaded after every store.
  HintScan scan;
  RandomGenerator noise = random;
  cells.ForEachGap([&](int col, int row) { Gap(scan, board, cells, noise, col, row, explain); });
  random = noise;
  return scan;
}

}  // namespace

HintScan FindBestMove(const Board& board, RandomGenerator& random) {
  return Best(board, ColumnWords(board), random, Silent{});
}

HintScan FindBestMove(const Board& board, RandomGenerator& random, HintExplainer& explainer) {
  return Best(board, ColumnWords(board), random, Telling{explainer});
}

int ListCandidates(const Board& board, ScoredCandidate* out) {
  int count = 0;
  RandomGenerator unused;
  Best(board, ColumnWords(board), unused, Listing{out, &count});
  return count;
}

int ListCandidates(const Board& board, const CardCells& cells, ScoredCandidate* out) {
  int count = 0;
  RandomGenerator unused;
  Best(board, KnownCells{cells}, unused, Listing{out, &count});
  return count;
}

void ScoreCandidate(HintScan& scan, const Board& board, RandomGenerator& random, int gapCol,
                    int gapRow, int cardCol, int cardRow, HintExplainer* explainer) {
  if (explainer)
    Candidate(scan, board, random, gapCol, gapRow, cardCol, cardRow, Telling{*explainer});
  else
    Candidate(scan, board, random, gapCol, gapRow, cardCol, cardRow, Silent{});
}

}  // namespace zeilade
