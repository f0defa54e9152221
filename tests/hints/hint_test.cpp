#include "hints/hint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/layout.h"
#include "platform/fake/fake_clock.h"
#include "support/hand_board.h"
#include "support/recording_observer.h"

namespace zeilade {
namespace {

using testing::FilledBoard;
using testing::WorkedExampleBoard;

class Hint : public ::testing::Test {
 protected:
  Hint() { session.AddObserver(observer); }

  // Seven aces home, one ace place and a field gap that can take nothing.
  static Board DeadBoard() {
    Board board = FilledBoard();
    const CardCode aces[] = {0x8E, 0x4E, 0x2E, 0x1E, 0x8E, 0x4E, 0x2E};
    for (int row = 1; row <= 7; ++row) board.at(1, row) = aces[row - 1];
    board.at(1, 8) = kEmpty;
    board.at(5, 3) = 0x22;
    board.at(6, 3) = kEmpty;
    return board;
  }

  // Game 1207 with a full history: plenty of moves, but none can be recorded.
  void FillHistory() {
    session.StartGame(1207);
    session.Play({{4, 1}, {1, 1}});
    for (int row = 1; !session.history().Full(); row = 3 - row)
      ASSERT_TRUE(session.Play({{1, row}, {1, 3 - row}}).moved);
  }

  FakeClock clock;
  testing::RecordingObserver observer;
  GameSession session{clock};
};

TEST_F(Hint, PlaysTheBestMoveThroughTheSessionAndReportsIt) {
  session.SetUp(Position(WorkedExampleBoard()));

  const HintResult result = PlayHint(session);

  EXPECT_EQ(result.outcome, HintOutcome::Moved);
  EXPECT_TRUE(result.move.moved);
  EXPECT_EQ(result.move.move, (Move{{10, 5}, {6, 3}}));
  EXPECT_EQ(result.move.by, MoveBy::Hint);
  EXPECT_EQ(observer.events, std::vector<std::string>{"Moved 10,5-6,3"});
  EXPECT_EQ(observer.lastMove.by, MoveBy::Hint);
  EXPECT_EQ(session.board().at(6, 3), 0x4B);
  EXPECT_EQ(session.board().at(10, 5), kEmpty);
  EXPECT_EQ(session.record().moveFrom[1], PackCell(10, 5));
  EXPECT_EQ(session.record().moveTo[1], PackCell(6, 3));
  EXPECT_EQ(session.record().moveIndex, 2);
}

// With no move to play the hint changes nothing at all: not the position,
// not the history, not the generator, and it tells no observer.
TEST_F(Hint, WithoutAMoveChangesNothing) {
  struct Case {
    const char* name;
    bool recordFull;
    HintOutcome outcome;
  };
  const Case cases[] = {
      {"no candidate", false, HintOutcome::NoMove},
      {"record full", true, HintOutcome::RecordFull},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.recordFull) {
      FillHistory();
    } else {
      session.SetUp(Position(DeadBoard()));
    }
    session.random().seed = 77;
    const Board before = session.board();
    const MoveRecord recordBefore = session.record();
    observer.events.clear();

    const HintResult result = PlayHint(session);

    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_FALSE(result.move.moved);
    EXPECT_EQ(session.board(), before);
    EXPECT_EQ(session.record(), recordBefore);
    EXPECT_EQ(session.random().seed, 77u);
    EXPECT_TRUE(observer.events.empty());
  }
}

}  // namespace
}  // namespace zeilade
