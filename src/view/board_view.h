#pragma once

#include <optional>

#include "model/board.h"
#include "model/cell.h"
#include "platform/picture/picture_element.h"
#include "platform/picture/picture_loader.h"
#include "platform/timer.h"
#include "view/board_painter.h"
#include "view/card_flight.h"
#include "view/frame_set.h"
#include "view/frames.h"
#include "view/template_pictures.h"

namespace zeilade {

// The board as the player sees it. Its state is the position it shows (the
// Board as last painted whole, then changed cell by cell), the frames and
// the flight of a moved card; the board picture and the flying card are
// painted from that state alone, and every input changes the state and
// paints anew the part it touched. The window forwards the game's screen
// calls here, and the pointer selection sets its frames through it.
class BoardView final : public FramePainter, public CursorPainter, public DragPainter {
 public:
  // Places boardPicture at (0, -1) and sizes it; the flying card is hidden
  // and the timer stopped, its ticks run the flight. Both pictures take the
  // board picture's pixel ratio and follow its changes. The loader must
  // outlive the view.
  BoardView(const Board& board, PictureElement& boardPicture, PictureElement& flyingCard,
            Timer& flightTimer, const PictureLoader& loader);
  ~BoardView() override;
  BoardView(const BoardView&) = delete;
  BoardView& operator=(const BoardView&) = delete;

  // The board picture back to its size and every frame mark forgotten (the
  // frames stay in sight until the next whole painting).
  void ResetView();
  // Shows the freshly dealt Board (its ace column empty) without frames. A
  // running flight ends without landing: its card belongs to the board
  // that was there before.
  void PaintBoard();
  // Shows the Board as it stands, its ace column included: a game resumed
  // where it was left, dealt with its moves already played.
  void PaintPosition();
  // The card shown at the cell starts a flight from there; a card still in
  // flight lands first. The card being dragged from that cell starts from
  // where the pointer holds it; a card dragged from another cell is put
  // back at once.
  void LiftCard(int col, int row);
  // The cell shows empty.
  void PaintGap(int col, int row);
  // The lifted card flies to the cell, where it shows once it lands.
  void LaunchCard(int col, int row);
  bool FlightRunning() const { return flight_.Running(); }

  // DragPainter: the flying card's picture follows the pointer; the cell
  // shows empty until the card lands there again or flies elsewhere.
  void DragCard(Cell cell, int dx, int dy) override;
  void ReturnDraggedCard() override;
  std::optional<Cell> Dragged() const { return dragged_; }

  void SetPenColour(Rgb colour) override;
  void FrameCell(int col, int row) override;
  void EraseFrames() override;

  // The keyboard cursor shows at the cell (a cell off the board hides it);
  // it stays through deals and moves until it is moved or hidden.
  void ShowCursor(Cell cell) override;
  std::optional<Cell> Cursor() const { return cursor_; }
  // The colour of the frame around the cell, if it has one.
  std::optional<Rgb> FrameColourAt(int col, int row) const;

  void OnFlightTick();
  // Takes the board picture's pixel ratio, if it changed, and paints both
  // pictures anew at it.
  void FollowPixelRatio();
  // Board pixels are drawn scale times larger in device pixels (besides
  // the screen's ratio); the board picture keeps its size in board pixels.
  void SetScale(int scale);
  // Paints both pictures anew with the cards of the pack.
  void SetCardPack(CardPack pack);
  CardPack cardPack() const { return pack_; }
  // Paints both pictures anew with the jacks' and queens' letters.
  void SetCardIndices(CardIndices indices);
  // Loads the template pictures the board does not show yet (the other
  // size, the other pack), which a change of screen or pack otherwise
  // loads as it comes: the window calls it once it has been seen.
  void LoadAllPictures();
  CardIndices cardIndices() const { return indices_; }

  const CardFlight& Flight() const { return flight_; }
  bool Marked(int col, int row) const { return frames_.Marked(col, row); }

 private:
  int DeviceRatio() const { return boardPicture_.PixelRatio() * scale_; }
  // The template pictures for the board picture's ratio and the pack.
  const TemplatePictures& Pictures() const;
  // Those for a picture of `ratio` and `pack`, loaded when first asked for.
  const TemplatePictures& PicturesFor(int ratio, CardPack pack) const;
  void Land();
  // The dragged card shows at its cell again, without a flight.
  void PutBackDraggedCard();
  void PaintPart(const PixelRect& part);
  void PaintFrameParts(int col, int row);
  void PaintFlyingCard();

  const Board& board_;
  PictureElement& boardPicture_;
  PictureElement& flyingCard_;
  Timer& flightTimer_;
  const PictureLoader& loader_;
  // The template pictures of both sizes in both packs, each set loaded
  // once, before anything that needs it changes: a change of screen or
  // pack must not fail halfway.
  mutable std::array<TemplatePictures, 4> pictureSets_;
  CardPack pack_ = CardPack::Standard;
  CardIndices indices_ = CardIndices::German;

  // What the board shows. During a flight its target still shows what it
  // showed before; the Board may hold the card there already.
  Board shown_;
  FrameSet frames_;
  Rgb pen_;
  std::optional<Cell> cursor_;
  CardFlight flight_;
  // The cell whose card the pointer drags; the flight holds the card.
  std::optional<Cell> dragged_;
  int scale_ = 1;
  bool painted_ = false;  // a dealt board has been painted

  BoardPainter painter_;
};

}  // namespace zeilade
