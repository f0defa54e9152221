#pragma once

#include <cstdint>

#include "model/game.h"
#include "platform/fake/fake_clock.h"
#include "platform/pointer.h"
#include "selection/recording_frames.h"
#include "app/selection/pointer_selection.h"

namespace zeilade::testing {

// A dealt game played with the pointer the way the board picture delivers
// it: a press goes to OnBoardPress, the release of a left press to OnBoardClick.
struct PlayedGame {
  explicit PlayedGame(std::uint16_t gameNumber) {
    game.SetOutlet(&outlet);
    game.GameNumber = gameNumber;
    game.RestartGame();
  }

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

  FakeClock clock;
  RecordingFrames frames;
  FramesOutlet outlet{frames};
  Game game{clock};
  PointerSelection selection{game, frames};
};

}  // namespace zeilade::testing
