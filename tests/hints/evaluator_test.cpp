/*
 * Pins down how the move evaluator scores candidates, which are cards that could fill a gap. A
 * score is the gap's base plus twelve terms, and a small random draw per candidate settles ties.
 * Most tests lay a few cards on a board of filler, run FindBestMove with a CandidateLog and read
 * single terms from the log. The later tests play out whole deals to check that the explained, the
 * quiet and the listed scores agree. The number of draws matters as much as the scores, since a
 * changed seed alters later choices.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "hints/move_evaluator.h"
#include "model/deal.h"
#include "model/layout.h"
#include "support/hand_board.h"

namespace zeilade {
namespace {

using testing::CandidateLog;
using testing::FilledBoard;
using testing::WorkedExampleBoard;

using Terms = std::array<std::int32_t, CandidateExplanation::kTermCount>;

TEST(Evaluator, WorkedExampleScoresBothJacksAndPicksTheOneBehindTheSeven) {
  const Board board = WorkedExampleBoard();
  RandomGenerator random;
  random.seed = 7;
  CandidateLog log;
  const HintScan best = FindBestMove(board, random, log);

  ASSERT_EQ(log.seen.size(), 2u);
  const CandidateExplanation& first = log.seen[0];
  EXPECT_EQ(first.cardCol, 3);
  EXPECT_EQ(first.cardRow, 7);
  EXPECT_EQ(first.gapBase, 12);
  // With the base of 12 this gives 12 - 1809 - 57 = -1854; the second jack gets 12 + 721 + 87 =
  // 820.
  EXPECT_EQ(first.terms, (Terms{0, 0, 0, 0, 0, 0, -1809, -57, 0, 0, 0, 0}));
  EXPECT_EQ(first.score, -1854);
  // The best score starts at -9999, so even this negative score leads until the second jack
  // replaces it.
  EXPECT_TRUE(first.becameBest);

  const CandidateExplanation& second = log.seen[1];
  EXPECT_EQ(second.cardCol, 10);
  EXPECT_EQ(second.cardRow, 5);
  EXPECT_EQ(second.terms, (Terms{721, 0, 0, 0, 0, 0, 0, 87, 0, 0, 0, 0}));
  EXPECT_EQ(second.score, 820);
  EXPECT_TRUE(second.becameBest);

  EXPECT_EQ(best.bestScore, 820);
  EXPECT_EQ(best.bestSourceCol, 10);
  EXPECT_EQ(best.bestSourceRow, 5);
  EXPECT_EQ(best.bestTargetCol, 6);
  EXPECT_EQ(best.bestTargetRow, 3);
}

// One RandomBelow(3) per candidate, in scan order, whether it wins or not.
std::uint32_t SeedAfterDraws(std::uint32_t seed, int draws) {
  RandomGenerator random;
  random.seed = seed;
  for (int i = 0; i < draws; ++i) random.RandomBelow(3);
  return random.seed;
}

TEST(Evaluator, StartPositionOffersEveryAceToEveryPlaceOnAFirstAceBaseOfZero) {
  Board board;
  WriteOrderedLayout(board);
  RandomGenerator random;
  ShuffleField(board, random, 1207);
  // Set after the shuffle, which is handed the same generator, so that the draws counted below
  // start from a known seed.
  random.seed = 99;
  CandidateLog log;
  FindBestMove(board, random, log);

  ASSERT_EQ(log.seen.size(), 64u);
  for (int gap = 0; gap < 8; ++gap) {
    int lastCell = 0;
    for (int i = 0; i < 8; ++i) {
      const CandidateExplanation& c = log.seen[gap * 8 + i];
      EXPECT_EQ(c.gapCol, 1);
      EXPECT_EQ(c.gapRow, gap + 1);
      EXPECT_EQ(RankOf(c.card), kAce);
      EXPECT_GE(c.cardCol, 2);
      // Only the first ace met for a gap is scored on base 0; the remaining seven get 120.
      EXPECT_EQ(c.gapBase, i == 0 ? 0 : 120) << "gap " << gap + 1 << ", ace " << i + 1;
      // Rows stay below 16, so comparing column * 16 + row compares columns first: (2,8) gives 40
      // and (3,1) gives 49.
      const int cell = c.cardCol * 16 + c.cardRow;
      EXPECT_GT(cell, lastCell) << "aces are met column by column, row by row";
      lastCell = cell;
    }
  }
  EXPECT_EQ(random.seed, SeedAfterDraws(99, 64));
}

// Gaps that can take no card must not touch the generator: a draw too many
// shifts the noise of every later hint of the game.
struct DeadGapCase {
  const char* name;
  void (*shape)(Board&);
};

const DeadGapCase kDeadGaps[] = {
    {"behind a two",
     [](Board& b) {
       // The card wanted behind a card is one rank lower in the same suit, and nothing ranks below
       // a two.
       b.at(5, 3) = 0x22;
       b.at(6, 3) = kEmpty;
     }},
    {"behind a gap",
     [](Board& b) {
       // Two gaps: the first wants 0x84 behind the filler, which is not on the board, and the
       // second has no card on its left to follow.
       b.at(6, 3) = kEmpty;
       b.at(7, 3) = kEmpty;
     }},
    {"next to an empty ace place",
     [](Board& b) {
       b.at(1, 4) = kEmpty;
       b.at(2, 4) = kEmpty;
     }},
    {"ace place with no ace in the field", [](Board& b) { b.at(1, 6) = kEmpty; }},
};

TEST(Evaluator, GapsWithoutCandidatesDrawNoNoise) {
  for (const DeadGapCase& dead : kDeadGaps) {
    SCOPED_TRACE(dead.name);
    Board board = FilledBoard();
    dead.shape(board);
    RandomGenerator random;
    random.seed = 12345;
    const HintScan best = FindBestMove(board, random);
    EXPECT_FALSE(best.HasMove());
    EXPECT_EQ(best.bestScore, -9999);
    EXPECT_EQ(random.seed, 12345u);
  }
}

// One field gap at (gapCol, 4) behind `left`, its wanted card at the given
// cells; returns the log of the candidates.
CandidateLog ScoreSingleGap(CardCode left, int gapCol, std::initializer_list<int> cardCols) {
  Board board = FilledBoard();
  board.at(gapCol - 1, 4) = left;
  board.at(gapCol, 4) = kEmpty;
  int row = 1;
  for (int col : cardCols) {
    board.at(col, row) = static_cast<CardCode>(left - 1);
    if (col < kColumns) board.at(col + 1, row) = 0x33;
    if (col > 1) board.at(col - 1, row) = 0x39;
    // Cards land in rows 1, 3, 5 and so on, clear of the gap's row 4.
    row += 2;
  }
  RandomGenerator random;
  CandidateLog log;
  FindBestMove(board, random, log);
  return log;
}

struct DistanceCase {
  const char* name;
  CardCode left;
  int gapCol;
  int cardCol;
  int term;  // 1-based
  std::int32_t value;
};

// A gap right of the card scores positive for a two: from column 3 to 9 gives 101 * 6 = 606, from
// 14 to 8 gives -606. A three gets 59 per column, except into column 14, where it is a flat -150
// whatever the distance. A four gets 2 per column into column 12 and nothing into column 13.
const DistanceCase kDistanceCases[] = {
    {"two drawn left from the last column", 0x23, 8, 14, 3, 101 * (8 - 14)},
    {"two drawn right", 0x23, 9, 3, 3, 101 * (9 - 3)},
    {"three into the last column from far", 0x14, 14, 3, 4, -150},
    {"three into the last column from near", 0x14, 14, 12, 4, -150},
    {"three elsewhere", 0x14, 10, 4, 4, 59 * (10 - 4)},
    {"four into column 12", 0x15, 12, 2, 5, 2 * (12 - 2)},
    {"four past column 12", 0x15, 13, 2, 5, 0},
};

TEST(Evaluator, LowCardsAreDrawnTowardsTheRightByDistance) {
  for (const DistanceCase& c : kDistanceCases) {
    SCOPED_TRACE(c.name);
    const CandidateLog log = ScoreSingleGap(c.left, c.gapCol, {c.cardCol});
    ASSERT_EQ(log.seen.size(), 1u);
    EXPECT_EQ(log.seen[0].terms[c.term - 1], c.value);
  }
}

// The jack of spades is wanted behind the queen at (7,4); the one candidate
// stands at (cardCol, 1) between the given neighbours. Each case checks one
// term's weight.
TEST(Evaluator, NeighbourTermsCarryTheirWeights) {
  // kEmpty is itself a neighbour in one case, so the marker has to be a different code.
  constexpr CardCode kFill = 0xFF;  // leave the filler card
  struct Case {
    const char* name;
    int cardCol;
    CardCode left, right;
    int term;  // 1-based
    std::int32_t value;
  };
  // The columns follow the rank: home is 15 minus the rank, and edge is one further right. A jack,
  // rank 11, has home 4 and edge 5; a ten has home 5. So 0x1B and 0x1A in column 5 stand on edge
  // and home beside a jack in column 6.
  const Case cases[] = {
      {"left card on its edge column", 6, 0x1B, kFill, 1, 721},
      {"left card on its home column", 6, 0x1A, kFill, 2, 441},
      {"empty cell right of the card", 6, kFill, kEmpty, 6, 20},
      {"right cell holds the follower", 6, kFill, 0x4A, 8, 87},
      {"right cell holds another card", 6, kFill, 0x33, 8, -57},
      {"a two left of the card", 6, 0x12, kFill, 10, -494},
      {"card on its edge column, followed", 5, kFill, 0x4A, 11, -1},
      {"card on its edge column, not followed", 5, kFill, 0x33, 11, -585},
      {"card on its home column, not followed", 4, kFill, 0x33, 12, -394},
      {"card on its home column, followed", 4, kFill, 0x4A, 12, -11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Board board = FilledBoard();
    board.at(7, 4) = 0x4C;
    board.at(8, 4) = kEmpty;
    board.at(c.cardCol, 1) = 0x4B;
    if (c.left != kFill) board.at(c.cardCol - 1, 1) = c.left;
    if (c.right != kFill) board.at(c.cardCol + 1, 1) = c.right;
    RandomGenerator random;
    CandidateLog log;
    FindBestMove(board, random, log);
    const CandidateExplanation* jack = log.At(c.cardCol, 1);
    ASSERT_NE(jack, nullptr);
    EXPECT_EQ(jack->terms[c.term - 1], c.value);
  }
}

TEST(Evaluator, TwoInTheLastColumnIsPenalisedForStandingOnItsEdgeWithNoFollower) {
  // The wanted twos stand at (14,1) and (3,3), as each further card goes two rows down. Column 14
  // is the edge column of a two: 16 - 2.
  const CandidateLog log = ScoreSingleGap(0x23, 8, {14, 3});
  ASSERT_EQ(log.seen.size(), 2u);
  const CandidateExplanation* atEdge = log.At(14, 1);
  ASSERT_NE(atEdge, nullptr);
  EXPECT_EQ(atEdge->terms[10], -585);
  EXPECT_EQ(atEdge->terms[5], 0) << "no cell right of column 14";
  EXPECT_EQ(atEdge->terms[7], 0) << "a two has no follower to look for";
  const CandidateExplanation* inside = log.At(3, 3);
  ASSERT_NE(inside, nullptr);
  EXPECT_EQ(inside->terms[10], 0);
}

TEST(Evaluator, GapInTheLastColumnNeverLooksRightOfItself) {
  // Column 14 has no right neighbour that could hold a copy of the wanted card.
  Board board = FilledBoard();
  board.at(13, 4) = 0x14;
  board.at(14, 4) = kEmpty;
  board.at(5, 1) = 0x13;
  // Read row by row, (1,5) comes right after (14,4), so this copy stands where a look past the end
  // of the row would wrap to.
  board.at(1, 5) = 0x13;
  RandomGenerator random;
  CandidateLog log;
  FindBestMove(board, random, log);
  ASSERT_EQ(log.seen.size(), 2u);
  for (const auto& c : log.seen) EXPECT_EQ(c.terms[8], 0);
}

TEST(Evaluator, FieldGapBaseAddsEmptyRunLeaderRankAndWantedCardColumnBonus) {
  struct Case {
    const char* name;
    CardCode left;
    int gapCol;
    int emptyRun;
    std::int32_t base;
  };
  // The base is the rank of the card left of the gap, plus 331 for each empty cell right of the
  // gap, plus 448 if the wanted card would land on its home column or 669 on its edge column.
  // Behind a nine with three empty cells that is 9 + 993 = 1002, since an eight has its columns at
  // 7 and 8.
  const Case cases[] = {
      {"king wanted in column 2 behind an ace", 0x2E, 2, 0, 14 + 448},
      {"jack wanted on its edge column", 0x4C, 5, 0, 12 + 669},
      {"jack wanted on its home column", 0x4C, 4, 0, 12 + 448},
      {"two wanted in column 14", 0x23, 14, 0, 3 + 669},
      {"empty run of three", 0x89, 9, 3, 9 + 3 * 331},
      {"empty run to the edge", 0x89, 11, 3, 9 + 3 * 331},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Board board = FilledBoard();
    board.at(c.gapCol - 1, 4) = c.left;
    board.at(c.gapCol, 4) = kEmpty;
    // Each of these cells has a gap on its left, so none adds candidates of its own.
    for (int i = 1; i <= c.emptyRun; ++i) board.at(c.gapCol + i, 4) = kEmpty;
    board.at(7, 8) = static_cast<CardCode>(c.left - 1);
    RandomGenerator random;
    CandidateLog log;
    FindBestMove(board, random, log);
    const CandidateExplanation* candidate = log.At(7, 8);
    ASSERT_NE(candidate, nullptr);
    EXPECT_EQ(candidate->gapCol, c.gapCol);
    EXPECT_EQ(candidate->gapBase, c.base);
  }
}

// An ace-column gap compares each ace with itself: its own king right of it
// counts, and a copy of it right of the gap.
TEST(Evaluator, AceCandidatesAreJudgedAgainstThemselves) {
  Board board = FilledBoard();
  board.at(1, 3) = kEmpty;
  board.at(2, 3) = 0x4E;  // right of the gap, on its edge column
  board.at(3, 3) = 0x4D;  // followed by its own king
  board.at(5, 2) = 0x8E;
  board.at(6, 2) = 0x8D;  // its own king
  board.at(7, 6) = 0x4E;
  board.at(8, 6) = 0x1D;  // another suit's king
  board.at(14, 8) = 0x2E;
  RandomGenerator random;
  CandidateLog log;
  FindBestMove(board, random, log);

  struct Expect {
    int col, row;
    Terms terms;
  };
  // Term 8 gives 87 for the ace's own king on its right and -57 for another card, but nothing in
  // column 14, which has no right cell. Term 9 is -11 when the same ace stands right of the gap,
  // which holds for both 0x4E, even the one standing there itself. Term 11 is -1 for that one
  // because it is on its edge column 2 and is followed.
  const Expect expected[] = {
      {2, 3, {0, 0, 0, 0, 0, 0, 0, 87, -11, 0, -1, 0}},
      {5, 2, {0, 0, 0, 0, 0, 0, 0, 87, 0, 0, 0, 0}},
      {7, 6, {0, 0, 0, 0, 0, 0, 0, -57, -11, 0, 0, 0}},
      {14, 8, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  ASSERT_EQ(log.seen.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(log.seen[i].cardCol, expected[i].col);
    EXPECT_EQ(log.seen[i].cardRow, expected[i].row);
    EXPECT_EQ(log.seen[i].terms, expected[i].terms);
  }
}

TEST(Evaluator, EqualScoresGoToALaterCandidateOnlyWhenItDrawsTwo) {
  // Three jacks with the same surroundings score alike.
  Board board = FilledBoard();
  board.at(5, 3) = 0x4C;
  board.at(6, 3) = kEmpty;
  for (int row : {1, 5, 7}) {
    board.at(8, row) = 0x39;
    board.at(9, row) = 0x4B;
    board.at(10, row) = 0x33;
  }
  // Both outcomes have to occur within the 60 seeds, or the loop would prove only one side of the
  // rule.
  bool laterWon = false, firstKept = false;
  for (std::uint32_t seed = 0; seed < 60; ++seed) {
    RandomGenerator draws;
    draws.seed = seed;
    // The expected row is worked out from a second generator with the same seed. The first jack
    // leads whatever it draws, but its draw still has to be used up. A later one takes over on a 2
    // only: draws 0, 2, 1 leave row 5, and 0, 2, 2 end at row 7.
    int expectedRow = 1;
    draws.RandomBelow(3);
    if (draws.RandomBelow(3) == 2) expectedRow = 5;
    if (draws.RandomBelow(3) == 2) expectedRow = 7;

    RandomGenerator random;
    random.seed = seed;
    CandidateLog log;
    const HintScan best = FindBestMove(board, random, log);
    ASSERT_EQ(log.seen.size(), 3u);
    EXPECT_EQ(log.seen[0].score, log.seen[2].score);
    EXPECT_EQ(best.bestSourceRow, expectedRow) << "seed " << seed;
    EXPECT_EQ(best.bestScore, log.seen[0].score) << "the noise is not kept";
    (expectedRow == 1 ? firstKept : laterWon) = true;
  }
  EXPECT_TRUE(laterWon && firstKept);
}

// The explained scores are summed term by term, the quiet ones from tables;
// over whole games they must agree on every score, choice and draw.
TEST(Evaluator, ExplainingChangesNeitherTheChoiceNorTheDraws) {
  for (const int number : {42, 1200, 2359}) {
    SCOPED_TRACE(number);
    Board board;
    WriteOrderedLayout(board);
    RandomGenerator deal;
    ShuffleField(board, deal, static_cast<std::uint16_t>(number));
    RandomGenerator quiet, told;
    quiet.seed = told.seed = static_cast<std::uint32_t>(number);
    for (int move = 0; move < 500; ++move) {
      CandidateLog log;
      const HintScan a = FindBestMove(board, quiet);
      const HintScan b = FindBestMove(board, told, log);
      // Compared before a missing move ends the loop, so a dead position is checked as well.
      ASSERT_EQ(quiet.seed, told.seed);
      ASSERT_EQ(a.HasMove(), b.HasMove());
      if (!a.HasMove()) break;
      ASSERT_EQ(a.bestScore, b.bestScore);
      ASSERT_EQ(a.bestSourceCol * 16 + a.bestSourceRow, b.bestSourceCol * 16 + b.bestSourceRow);
      ASSERT_EQ(a.bestTargetCol * 16 + a.bestTargetRow, b.bestTargetCol * 16 + b.bestTargetRow);
      for (const auto& c : log.seen) {
        std::int32_t sum = c.gapBase;
        for (const std::int32_t term : c.terms) sum += term;
        ASSERT_EQ(c.score, sum);
      }
      // The quiet score of every candidate: score it alone on the same base.
      for (const auto& c : log.seen) {
        HintScan alone;
        // The base is taken from the log, as it may depend on a candidate's place in the scan: the
        // first ace gets 0, later ones 120.
        alone.gapBase = c.gapBase;
        alone.wantedCard = c.wantedCard;
        // Its seed doesn't matter, because the noise is not kept in bestScore.
        RandomGenerator any;
        ScoreCandidate(alone, board, any, c.gapCol, c.gapRow, c.cardCol, c.cardRow);
        ASSERT_EQ(alone.bestScore, c.score);
      }
      // Only now, since the rescoring above reads the position the log was made from. The target
      // is written before the source is cleared.
      board.at(a.bestTargetCol, a.bestTargetRow) = board.at(a.bestSourceCol, a.bestSourceRow);
      board.at(a.bestSourceCol, a.bestSourceRow) = kEmpty;
    }
  }
}

}  // namespace
}  // namespace zeilade

namespace zeilade {
namespace {

// Where the cards lie, as a caller that keeps track of them would say.
CardCells CellsOf(const Board& board) {
  CardCells cells;
  // Counts the copies met so far per card code, so the first copy fills slot 0 and the next slot
  // 1.
  std::array<int, 256> copies{};
  for (int col = 1; col <= kColumns; ++col) {
    for (int row = 1; row <= kRows; ++row) {
      const auto cell = static_cast<std::uint8_t>(col * 16 + row);
      const CardCode card = board.at(col, row);
      if (card == kEmpty)
        cells.SetGap(cell, true);
      else
        cells.copies[card][static_cast<std::size_t>(copies[card]++)] = cell;
    }
  }
  return cells;
}

// The listed scores come from the fast tables, the explained ones term by
// term; along real play both must name the same candidates with the same
// scores, in the same order, whether the cards are looked for or known.
TEST(Evaluator, ListedCandidatesAreTheExplainedOnesWithTheSameScores) {
  for (const std::uint16_t game : {std::uint16_t{1}, std::uint16_t{1207}}) {
    Board board;
    WriteOrderedLayout(board);
    RandomGenerator deal;
    ShuffleField(board, deal, game);
    RandomGenerator random;
    random.seed = game;
    for (int move = 0; move < 80; ++move) {
      CandidateLog log;
      // A copy, so the real generator stays put until the move is accepted below.
      RandomGenerator explained = random;
      const HintScan best = FindBestMove(board, explained, log);
      ScoredCandidate listed[kMostCandidates];
      const int count = ListCandidates(board, listed);
      ASSERT_EQ(static_cast<std::size_t>(count), log.seen.size());
      for (int i = 0; i < count; ++i) {
        const CandidateExplanation& told = log.seen[static_cast<std::size_t>(i)];
        EXPECT_EQ(listed[i].cardCol, told.cardCol);
        EXPECT_EQ(listed[i].cardRow, told.cardRow);
        EXPECT_EQ(listed[i].gapCol, told.gapCol);
        EXPECT_EQ(listed[i].gapRow, told.gapRow);
        EXPECT_EQ(listed[i].score, told.score);
      }
      ScoredCandidate known[kMostCandidates];
      ASSERT_EQ(ListCandidates(board, CellsOf(board), known), count);
      for (int i = 0; i < count; ++i) {
        EXPECT_EQ(known[i].cardCol, listed[i].cardCol);
        EXPECT_EQ(known[i].cardRow, listed[i].cardRow);
        EXPECT_EQ(known[i].gapCol, listed[i].gapCol);
        EXPECT_EQ(known[i].gapRow, listed[i].gapRow);
        EXPECT_EQ(known[i].score, listed[i].score);
      }
      // Leaves after the comparisons, so the position without a move has been compared too.
      if (!best.HasMove()) break;
      random = explained;
      board.at(best.bestTargetCol, best.bestTargetRow) =
          board.at(best.bestSourceCol, best.bestSourceRow);
      board.at(best.bestSourceCol, best.bestSourceRow) = kEmpty;
    }
  }
}

}  // namespace
}  // namespace zeilade
