#include "model/layout.h"

#include <gtest/gtest.h>

#include "model/game.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_dialogs.h"
#include "support/recording_outlet.h"

namespace zeilade {
namespace {

// Every row one suit: ace in the ace column down to the two in column 13.
Board FinishedBoard() {
  Board board;
  const int suits[] = {kClubs, kSpades, kHearts, kDiamonds};
  for (int row = 1; row <= kRows; ++row)
    for (int col = 1; col <= 13; ++col)
      board.at(col, row) = MakeCard(suits[(row - 1) % 4], 15 - col);
  return board;
}

class Layout : public ::testing::Test {
 protected:
  Layout() {
    game.SetNotices(&dialogs);
    game.SetOutlet(&outlet);
  }
  FakeClock clock;
  FakeDialogs dialogs;
  testing::RecordingOutlet outlet;
  Game game{clock};
};

TEST_F(Layout, OrderedLayoutHasFullProgressButIsNotFinished) {
  game.GameNumber = 1437;
  game.InitLayout();
  EXPECT_EQ(game.board.at(2, 1), 0x8E);
  EXPECT_EQ(game.board.at(14, 8), 0x12);
  EXPECT_EQ(game.board.at(3, 6), 0x4D);
  EXPECT_EQ(outlet.caption, "                     Spiel-Nr. 1437");
  game.CheckFinished();
  EXPECT_EQ(game.Progress, 104);
  EXPECT_EQ(dialogs.beeps, 0);
  EXPECT_TRUE(dialogs.boxes.empty());
  EXPECT_EQ(game.solve.SolveState, 0);
}

TEST_F(Layout, InitLayoutAfterPlayRestoresTheOrderedBoard) {
  game.InitLayout();
  const Board ordered = game.board;
  game.GameNumber = 3;
  game.DealGame();
  game.board.at(1, 4) = game.board.at(5, 5);
  game.board.at(5, 5) = kEmpty;
  game.InitLayout();
  EXPECT_EQ(game.board, ordered);
}

TEST_F(Layout, FinishedBoardIsAnnouncedOnce) {
  game.board = FinishedBoard();
  game.CheckFinished();
  EXPECT_EQ(game.Progress, 104);
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].text, " FERTIG! ");
  EXPECT_EQ(dialogs.boxes[0].beepsBefore, 1);
  EXPECT_EQ(game.solve.SolveState, 104);
}

TEST_F(Layout, AlmostFinishedBoardsStaySilent) {
  struct Case {
    const char* what;
    void (*spoil)(Board&);
  };
  const Case cases[] = {
      {"a row mixes suits",
       [](Board& b) { std::swap(b.at(2, 1), b.at(2, 3)); }},  // king of hearts behind ace of clubs
      {"an ace column place is empty",
       [](Board& b) {
         b.at(14, 2) = b.at(1, 2);
         b.at(1, 2) = kEmpty;
       }},
  };
  for (const Case& c : cases) {
    Board board = FinishedBoard();
    c.spoil(board);
    game.board = board;
    game.CheckFinished();
    EXPECT_TRUE(dialogs.boxes.empty()) << c.what;
    EXPECT_EQ(game.solve.SolveState, 0) << c.what;
  }
  EXPECT_EQ(CountProgressOf(game.board), 103) << "the ace moved to column 14 is out of place";
}

TEST_F(Layout, EitherCopyOfACardCompletesARow) {
  Board board = FinishedBoard();
  std::swap(board.at(7, 1), board.at(7, 5));  // the two eights of clubs
  game.board = board;
  game.CheckFinished();
  EXPECT_EQ(game.solve.SolveState, 104);
}

TEST(Progress, CountsRanksInEitherAlignmentNotSuits) {
  Board board;
  board.at(2, 1) = 0x2D;   // a king in its finished column
  board.at(2, 2) = 0x8E;   // an ace in its layout column
  board.at(5, 3) = 0x1A;   // a ten in its layout column
  board.at(5, 4) = 0x1B;   // a jack in its finished column
  board.at(6, 5) = 0x12;   // a two out of place
  board.at(13, 6) = 0x42;  // a two in its finished column
  board.at(14, 7) = 0x42;  // a two in its layout column
  EXPECT_EQ(CountProgressOf(board), 6);
}

}  // namespace
}  // namespace zeilade
