#include "view/board_view.h"

#include <utility>

#include "view/geometry.h"

namespace zeilade {

namespace {

// The size of template pictures drawn for a pixel ratio: the plain ones at
// 1, those of twice the resolution at every higher ratio.
int PictureSizeFor(int pixelRatio) {
  return pixelRatio < 2 ? 1 : 2;
}

}  // namespace

BoardView::BoardView(const Board& board, PictureElement& boardPicture, PictureElement& flyingCard,
                     Timer& flightTimer, const PictureLoader& loader)
    : board_(board),
      boardPicture_(boardPicture),
      flyingCard_(flyingCard),
      pictures_(LoadTemplatePictures(loader, PictureSizeFor(boardPicture.PixelRatio()))),
      otherPictures_(LoadTemplatePictures(loader, 3 - PictureSizeFor(boardPicture.PixelRatio()))),
      painter_(board, boardPicture.Surface(), pictures_),
      flight_(boardPicture.Surface(), flyingCard, flightTimer) {
  boardPicture_.SetPosition(kBoardPictureLeft, kBoardPictureTop);
  boardPicture_.Surface().SetPixelRatio(boardPicture_.PixelRatio());
  boardPicture_.Surface().Resize(kBoardPictureWidth, kBoardPictureHeight);
  flyingCard_.Surface().SetPixelRatio(boardPicture_.PixelRatio());
  flyingCard_.Surface().Resize(kCardPictureWidth, kCardPictureHeight);
  flyingCard_.SetVisible(false);
  flyingCard_.Raise();
  boardPicture_.OnPixelRatioChange = [this] { FollowPixelRatio(); };
}

BoardView::~BoardView() {
  boardPicture_.OnPixelRatioChange = nullptr;
}

void BoardView::ResetView() {
  boardPicture_.Surface().Resize(kBoardPictureWidth, kBoardPictureHeight);
  painter_.ClearMarks();
}

void BoardView::PaintBoard() {
  flight_.Abandon();
  boardPicture_.Raise();
  painter_.PaintBoard();
  painted_ = true;
  // The template pictures are never shown; the flying card stays on top.
  flyingCard_.Raise();
}

void BoardView::FollowPixelRatio() {
  const int ratio = boardPicture_.PixelRatio();
  PictureSurface& board = boardPicture_.Surface();
  if (ratio == board.PixelRatio()) return;
  board.SetPixelRatio(ratio);
  flyingCard_.Surface().SetPixelRatio(ratio);
  if (pictures_.emptyPlace->PixelRatio() != PictureSizeFor(ratio)) {
    std::swap(pictures_, otherPictures_);
  }
  if (!painted_) return;
  painter_.RepaintFromBoard();
  if (flight_.Running()) {
    // The Board has the card at its target already; the picture shows it
    // there only when it lands. Lift it from there into the flying card.
    const int x = flight_.FlightTargetX;
    const int y = flight_.FlightTargetY;
    const int col = x / CardWidth;
    const int row = (y - RowY(1)) / CardHeight + 1;
    flyingCard_.Surface().CopyRect({0, 0, CardWidth, CardHeight}, board,
                                   {x, y, x + CardWidth, y + CardHeight});
    painter_.PaintGap(col, row);
  }
  painter_.RepaintFrames();
}

}  // namespace zeilade
