#include "model/deal.h"

#include <gtest/gtest.h>

#include "model/game.h"
#include "model/layout.h"
#include "platform/fake/fake_clock.h"
#include "support/board_text.h"
#include "support/dealt_board.h"

namespace zeilade {
namespace {

using testing::DealtBoard;
using testing::FieldRowHex;

TEST(RandomGenerator, FirstDrawsOfTheDealForGamesOneAndZero) {
  struct Case {
    std::uint16_t game;
    std::uint32_t seed;
    std::uint32_t firstColumnDraw, firstRowDraw;
  };
  for (const Case& c : {Case{1, 31, 12, 6}, Case{0, 0xFFFFFFFFu, 12, 1}}) {
    RandomGenerator random;
    random.RandomSeed = SeedOfGame(c.game);
    EXPECT_EQ(random.RandomSeed, c.seed);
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
  for (int game = 0; game <= 0xFFFF; ++game) {
    const Board board = DealtBoard(static_cast<std::uint16_t>(game));
    for (int row = 1; row <= kRows; ++row) ASSERT_EQ(board.at(kAceColumn, row), kEmpty);
    ASSERT_TRUE(testing::HoldsTwoFullPacks(board)) << "game " << game;
  }
}

class GameDeal : public ::testing::Test {
 protected:
  FakeClock clock;
  Game game{clock};
};

TEST_F(GameDeal, GameNumberComesFromHoursAndMinutes) {
  struct Case {
    int h, m, s;
    std::uint16_t expected;
  };
  for (const Case& c :
       {Case{14, 37, 59, 1437}, Case{9, 5, 0, 905}, Case{0, 0, 59, 0}, Case{23, 59, 59, 2359}}) {
    clock.SetTime(c.h, c.m, c.s);
    game.PickGameNumber();
    EXPECT_EQ(game.GameNumber, c.expected);
  }
}

TEST_F(GameDeal, DealReseedsFromTheCounterAndStartsTheRecord) {
  clock.counter = 0x1234567890ABCDEFull;
  game.GameNumber = 1;
  game.record.MoveIndex = 7;
  game.InitLayout();
  game.DealGame();
  EXPECT_EQ(game.random.RandomSeed, 0x90ABCDEFu);
  EXPECT_EQ(game.record.MoveIndex, 1);
  EXPECT_EQ(FieldRowHex(game.board, 1), "85 13 2D 84 2D 1D 2C 12 45 8A 2C 89 43");
}

TEST_F(GameDeal, SameNumberDealsSameBoardWhateverHappenedBefore) {
  game.GameNumber = 1437;
  game.RestartGame();
  const Board first = game.board;
  game.random.RandomSeed = 99;  // as if hints had drawn noise
  game.DoMove(2, 1, 1, 1);
  game.RestartGame();
  EXPECT_EQ(game.board, first);
}

TEST_F(GameDeal, NewGameInTheSameMinuteDealsTheSameBoardAndClearsTheReplay) {
  clock.SetTime(12, 7, 3);
  game.NewGame();
  const Board first = game.board;
  game.record.LastMove = 5;
  game.choice.SelectionFlags = 4;
  clock.SetTime(12, 7, 58);
  game.NewGame();
  EXPECT_EQ(game.GameNumber, 1207);
  EXPECT_EQ(game.board, first);
  EXPECT_EQ(game.record.LastMove, 0);
  EXPECT_EQ(game.choice.SelectionFlags, 0);
}

TEST_F(GameDeal, RestartKeepsRecordAndChoiceAndRecountsProgress) {
  game.GameNumber = 5;
  game.record.LastMove = 3;
  game.choice.SelectionFlags = 1;
  game.Progress = 17;
  game.choice.AcePlaced = 1;
  game.RestartGame();
  EXPECT_EQ(game.record.LastMove, 3);
  EXPECT_EQ(game.record.MoveIndex, 1);
  EXPECT_EQ(game.choice.SelectionFlags, 1);
  EXPECT_EQ(game.Progress, CountProgressOf(game.board));
  EXPECT_EQ(game.choice.AcePlaced, 0);
}

}  // namespace
}  // namespace zeilade
