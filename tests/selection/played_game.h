#pragma once

#include <cstdint>

#include "model/game_session.h"
#include "platform/fake/fake_clock.h"
#include "platform/pointer.h"
#include "play/selection_controller.h"
#include "selection/recording_frames.h"

namespace zeilade::testing {

// A dealt game played with the pointer the way the board picture delivers
// it: a press goes to OnBoardPress, the release of a left press to
// OnBoardClick. The test decides whether a card is in flight.
struct PlayedGame {
  explicit PlayedGame(std::uint16_t gameNumber) { session.StartGame(gameNumber); }

  // The middle of the cell's card picture.
  static int PixelX(int col) { return col * 44 + 22; }
  static int PixelY(int row) { return (row - 1) * 60 + 38; }

  void Press(int col, int row, MouseButton button = MouseButton::Left) {
    selection.OnBoardPress(button, PixelX(col), PixelY(row));
  }
  void Release() { selection.OnBoardClick(); }
  void Click(int col, int row) {
    Press(col, row);
    Release();
  }

  const Board& board() const { return session.board(); }
  const MoveRecord& record() const { return session.record(); }

  FakeClock clock;
  RecordingFrames frames;
  bool flightRunning = false;
  GameSession session{clock};
  SelectionController selection{session, frames, [this] { return flightRunning; }};
};

}  // namespace zeilade::testing
