// The moves on the board and the time played, as the line below the board
// shows them.
#include "play/play_time.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "hints/hint.h"
#include "model/game_session.h"
#include "platform/fake/fake_clock.h"

namespace zeilade {
namespace {

class PlayTimeTest : public ::testing::Test {
 protected:
  PlayTimeTest() {
    clock.SetTime(12, 7);
    session.NewGame();
  }
  void Pass(int seconds) { now += seconds * 1000; }

  FakeClock clock;
  GameSession session{clock};
  std::int64_t now = 5'000'000;
  PlayTime time{session, [this] { return now; }};
};

// Undo and redo change the moves on the board; a redo of nothing or an
// undo at the start leaves them.
TEST_F(PlayTimeTest, MovesOnTheBoardFollowUndoAndRedo) {
  struct Step {
    char what;  // h hint, u undo, r redo
    int moves;
  };
  const Step steps[] = {{'h', 1}, {'h', 2}, {'h', 3}, {'u', 2}, {'u', 1}, {'r', 2},
                        {'u', 1}, {'u', 0}, {'u', 0}, {'r', 1}, {'h', 2}, {'r', 2}};
  for (const Step& step : steps) {
    if (step.what == 'h') PlayHint(session);
    if (step.what == 'u') session.Undo();
    if (step.what == 'r') session.Redo();
    EXPECT_EQ(time.MovesOnBoard(), step.moves) << step.what;
  }
  session.Restart();
  EXPECT_EQ(time.MovesOnBoard(), 0) << "a restart keeps the moves for the forward step only";
}

// The time runs from the deal, stands while out of sight, runs on after a
// restart of the same game and starts anew with another game.
TEST_F(PlayTimeTest, TimeRunsOnlyWhileTheGameIsInSight) {
  Pass(61);
  EXPECT_EQ(time.Seconds(), 61);
  time.SetPaused(true);
  Pass(3600);
  EXPECT_EQ(time.Seconds(), 61);
  time.SetPaused(true);  // told twice: still the same pause
  time.SetPaused(false);
  Pass(2);
  EXPECT_EQ(time.Seconds(), 63);
  session.Restart();
  Pass(1);
  EXPECT_EQ(time.Seconds(), 64);
  session.ChooseNumber(17);
  EXPECT_EQ(time.Seconds(), 0);
  time.SetPaused(true);
  session.NewGame();
  Pass(10);
  EXPECT_EQ(time.Seconds(), 0) << "a game dealt out of sight waits for the window";
  time.SetPaused(false);
  Pass(10);
  EXPECT_EQ(time.Seconds(), 10);
}

}  // namespace
}  // namespace zeilade
