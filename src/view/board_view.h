#pragma once

#include "model/board.h"
#include "platform/picture/picture_element.h"
#include "platform/picture/picture_loader.h"
#include "platform/timer.h"
#include "view/board_painter.h"
#include "view/card_flight.h"
#include "view/frames.h"
#include "view/template_pictures.h"

namespace zeilade {

// The board as the player sees it: the board picture `boardPicture`, the flying
// card above it and the flight timer, painted from the
// template pictures. The window forwards the game's screen calls here, and
// the pointer selection draws its frames through it.
class BoardView final : public FramePainter {
 public:
  // Places boardPicture at (0, -1) and sizes it; the flying card is hidden, the
  // timer stopped and its ticks run the flight. Both pictures take the board
  // picture's pixel ratio and follow its changes.
  BoardView(const Board& board, PictureElement& boardPicture, PictureElement& flyingCard,
            Timer& flightTimer, const PictureLoader& loader);
  ~BoardView() override;
  BoardView(const BoardView&) = delete;
  BoardView& operator=(const BoardView&) = delete;

  // The board picture back to its size and every frame mark cleared.
  void ResetView();
  // The whole board for a freshly dealt Board. A running flight ends
  // without landing: its card belongs to the board that was there before.
  void PaintBoard();
  void LiftCard(int col, int row) { flight_.LiftCard(col, row); }
  void PaintGap(int col, int row) { painter_.PaintGap(col, row); }
  void LaunchCard(int col, int row) { flight_.LaunchCard(col, row); }
  bool FlightRunning() const { return flight_.Running(); }

  void SetPenColour(Rgb colour) override { painter_.SetPenColour(colour); }
  void FrameCell(int col, int row) override { painter_.FrameCell(col, row); }
  void EraseFrames() override { painter_.EraseFrames(); }

  void OnFlightTick() { flight_.OnFlightTick(); }
  // Takes the board picture's pixel ratio, if it changed, and draws both
  // pictures anew at it: the Board, the frames in their colours, and a
  // flying card still on its way (its target still empty).
  void FollowPixelRatio();
  const CardFlight& Flight() const { return flight_; }
  bool Marked(int col, int row) const { return painter_.Marked(col, row); }
  PictureElement& BoardPicture() { return boardPicture_; }

 private:
  const Board& board_;
  PictureElement& boardPicture_;
  PictureElement& flyingCard_;
  // The template pictures for the current pixel ratio, and the other size.
  TemplatePictures pictures_;
  TemplatePictures otherPictures_;
  BoardPainter painter_;
  CardFlight flight_;
  bool painted_ = false;  // a dealt board has been painted
};

}  // namespace zeilade
