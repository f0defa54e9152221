/*
 * Pins down that the game number alone fixes the dealt board. The first tests check the
 * generator's seeds and draws, known rows, and then the full range of numbers on boards from
 * DealtBoard. The GameDeal tests drive a session on a fake clock, which supplies the number of a
 * new game and the seed left behind by a deal, and check which deals keep the recorded moves and
 * which drop them.
 */
#include "model/deal.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/game_session.h"
#include "model/layout.h"
#include "platform/fake/fake_clock.h"
#include "support/board_text.h"
#include "support/dealt_board.h"

namespace zeilade {
namespace {

using testing::DealtBoard;
using testing::FieldRowHex;

// The two draws must stay in this order, since each one advances the seed the next starts from.
TEST(RandomGenerator, FirstDrawsOfTheDealForGamesOneAndZero) {
  struct Case {
    std::uint16_t game;
    std::uint32_t seed;
    std::uint32_t firstColumnDraw, firstRowDraw;
  };
  for (const Case& c : {Case{1, 31, 12, 6}, Case{0, 0xFFFFFFFFu, 12, 1}}) {
    RandomGenerator random;
    random.seed = SeedOfGame(c.game);
    EXPECT_EQ(random.seed, c.seed);
    EXPECT_EQ(random.RandomBelow(13), c.firstColumnDraw) << "game " << c.game;
    EXPECT_EQ(random.RandomBelow(8), c.firstRowDraw) << "game " << c.game;
  }
}

TEST(Deal, KnownGamesDealTheirRows) {
  struct Case {
    std::uint16_t game;
    int row;
    const char* hex;
  };
  const Case cases[] = {
      {1, 1, "85 13 2D 84 2D 1D 2C 12 45 8A 2C 89 43"},
      {1, 8, "4B 1A 22 28 17 4C 83 15 49 4D 46 42 18"},
      {0, 1, "8D 27 49 15 2A 28 4A 1D 16 43 8E 8A 2C"},
      {1437, 1, "42 23 8C 86 28 25 24 4A 1D 42 83 49 87"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FieldRowHex(DealtBoard(c.game), c.row), c.hex)
        << "game " << c.game << " row " << c.row;
  }
}

TEST(Deal, EveryGameNumberLeavesTheAceColumnEmptyAndBothPacksWhole) {
  // The counter is an int because a 16-bit one would wrap from 0xFFFF to 0 and the loop would
  // never end.
  for (int game = 0; game <= 0xFFFF; ++game) {
    const Board board = DealtBoard(static_cast<std::uint16_t>(game));
    for (int row = 1; row <= kRows; ++row) ASSERT_EQ(board.at(kAceColumn, row), kEmpty);
    ASSERT_TRUE(testing::HoldsTwoFullPacks(board)) << "game " << game;
  }
}

class GameDeal : public ::testing::Test {
 protected:
  // Declared before the session, which is constructed with it.
  FakeClock clock;
  GameSession session{clock};
};

// Hours times 100 plus minutes, so 14:37:59 gives 1437; the seconds don't count.
TEST_F(GameDeal, GameNumberComesFromHoursAndMinutes) {
  struct Case {
    int h, m, s;
    std::uint16_t expected;
  };
  for (const Case& c :
       {Case{14, 37, 59, 1437}, Case{9, 5, 0, 905}, Case{0, 0, 59, 0}, Case{23, 59, 59, 2359}}) {
    clock.SetTime(c.h, c.m, c.s);
    EXPECT_EQ(session.NewGame().gameNumber, c.expected);
    EXPECT_EQ(session.gameNumber(), c.expected);
  }
}

// After the deal the generator holds the low 32 bits of the counter, here 0x90ABCDEF, while the
// cards still follow from game 1.
TEST_F(GameDeal, DealReseedsFromTheCounterAndStartsTheRecord) {
  clock.counter = 0x1234567890ABCDEFull;
  session.StartGame(1);
  session.Play({{5, 4}, {1, 1}});
  session.Play({{8, 6}, {1, 2}});
  // Two accepted moves put the cursor at 3, so the rewind to 1 below has something to undo.
  ASSERT_EQ(session.history().Cursor(), 3);
  session.Restart();
  EXPECT_EQ(session.random().seed, 0x90ABCDEFu);
  EXPECT_EQ(session.history().Cursor(), 1);
  EXPECT_EQ(FieldRowHex(session.board(), 1), "85 13 2D 84 2D 1D 2C 12 45 8A 2C 89 43");
}

TEST_F(GameDeal, SameNumberDealsSameBoardWhateverHappenedBefore) {
  session.StartGame(1437);
  const Board first = session.board();
  // The outer loop stops once a move is recorded; further aces in the same column are refused
  // because (1,1) is then taken.
  session.random().seed = 99;  // as if hints had drawn noise
  // The first ace of the deal into the ace column.
  for (int col = kFirstFieldColumn; session.history().Last() == 0; ++col)
    for (int row = 1; row <= kRows; ++row)
      if (RankOf(first.at(col, row)) == kAce) session.Play({{col, row}, {1, 1}});
  session.Restart();
  EXPECT_EQ(session.board(), first);
}

TEST_F(GameDeal, NewGameInTheSameMinuteDealsTheSameBoardAndClearsTheReplay) {
  clock.SetTime(12, 7, 3);
  session.NewGame();
  const Board first = session.board();
  session.Play({{4, 1}, {1, 1}});
  ASSERT_EQ(session.history().Last(), 1);
  // Still 12:07, so the number is again 1207 although the seconds differ.
  clock.SetTime(12, 7, 58);
  const DealResult deal = session.NewGame();
  EXPECT_EQ(deal.kind, DealKind::NewGame);
  EXPECT_EQ(session.gameNumber(), 1207);
  EXPECT_EQ(session.board(), first);
  EXPECT_EQ(session.history().Last(), 0);
  EXPECT_FALSE(session.Redo().moved);
}

TEST_F(GameDeal, RestartAndChosenNumberKeepTheRecordAndRecountProgress) {
  session.StartGame(1207);
  session.Play({{4, 1}, {1, 1}});
  session.Play({{2, 8}, {4, 1}});
  session.Play({{10, 2}, {1, 8}});
  // Wrapping both lambdas in std::function gives the list one element type. ChooseNumber must come
  // last, as the checks after the loop expect game 5.
  for (const auto& deal : {std::function<DealResult()>([&] { return session.Restart(); }),
                           std::function<DealResult()>([&] { return session.ChooseNumber(5); })}) {
    const DealResult result = deal();
    EXPECT_NE(result.kind, DealKind::NewGame);
    EXPECT_EQ(session.history().Last(), 3);
    EXPECT_EQ(session.history().Cursor(), 1);
    EXPECT_EQ(session.progress(), CountProgressOf(session.board()));
  }
  EXPECT_EQ(session.gameNumber(), 5);
  EXPECT_EQ(session.board(), testing::DealtBoard(5));
}

}  // namespace
}  // namespace zeilade
