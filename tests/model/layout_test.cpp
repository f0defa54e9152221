#include "model/layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/game_session.h"
#include "platform/fake/fake_clock.h"
#include "support/dealt_board.h"
#include "support/recording_observer.h"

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

// The finished board but for its last move: the two of clubs of row 1 waits
// in column 14 for its place behind the three.
Board OneMoveShort(Board board) {
  board.at(14, 1) = board.at(13, 1);
  board.at(13, 1) = kEmpty;
  return board;
}

constexpr Move kLastMove{{14, 1}, {13, 1}};

class Layout : public ::testing::Test {
 protected:
  Layout() { session.AddObserver(observer); }

  MoveResult PlayLastMoveOn(const Board& finished) {
    session.SetUp(Position(OneMoveShort(finished)));
    observer.events.clear();
    return session.Play(kLastMove);
  }

  FakeClock clock;
  testing::RecordingObserver observer;
  GameSession session{clock};
};

TEST_F(Layout, OrderedLayoutHasFullProgressButIsNotFinished) {
  const Position ordered = Position::Ordered();
  EXPECT_EQ(ordered.board().at(2, 1), 0x8E);
  EXPECT_EQ(ordered.board().at(14, 8), 0x12);
  EXPECT_EQ(ordered.board().at(3, 6), 0x4D);
  for (int row = 1; row <= kRows; ++row) EXPECT_EQ(ordered.board().at(kAceColumn, row), kEmpty);
  EXPECT_EQ(ordered.Progress(), 104);
  EXPECT_FALSE(ordered.Finished());
  session.SetUp(ordered);
  EXPECT_EQ(session.progress(), 104);
  EXPECT_FALSE(session.Finished());
}

TEST_F(Layout, EveryDealStartsFromTheOrderedBoard) {
  session.StartGame(3);
  session.Play({{2, 5}, {1, 4}});
  RandomGenerator random;
  EXPECT_EQ(Position::Dealt(3, random).board(), testing::DealtBoard(3));
  session.Restart();
  EXPECT_EQ(session.board(), testing::DealtBoard(3));
}

TEST_F(Layout, FinishedBoardIsAnnouncedOnce) {
  const MoveResult result = PlayLastMoveOn(FinishedBoard());
  EXPECT_TRUE(result.moved);
  EXPECT_TRUE(result.finished);
  EXPECT_EQ(result.progress, 104);
  EXPECT_EQ(session.progress(), 104);
  EXPECT_TRUE(session.Finished());
  EXPECT_EQ(observer.events, (std::vector<std::string>{"Moved 14,1-13,1", "Finished"}));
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
    const MoveResult result = PlayLastMoveOn(board);
    EXPECT_TRUE(result.moved) << c.what;
    EXPECT_FALSE(result.finished) << c.what;
    EXPECT_FALSE(session.Finished()) << c.what;
    EXPECT_EQ(observer.events, std::vector<std::string>{"Moved 14,1-13,1"}) << c.what;
  }
  EXPECT_EQ(session.progress(), 103) << "the ace moved to column 14 is out of place";
}

TEST_F(Layout, EitherCopyOfACardCompletesARow) {
  Board board = FinishedBoard();
  std::swap(board.at(7, 1), board.at(7, 5));  // the two eights of clubs
  EXPECT_TRUE(PlayLastMoveOn(board).finished);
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
