#include "view/board_view.h"

#include "view/geometry.h"

namespace zeilade {

BoardView::BoardView(const Board& board, PictureElement& boardPicture, PictureElement& flyingCard,
                     Timer& flightTimer, const PictureLoader& loader)
    : boardPicture_(boardPicture),
      flyingCard_(flyingCard),
      pictures_(LoadTemplatePictures(loader)),
      painter_(board, boardPicture.Surface(), pictures_),
      flight_(boardPicture.Surface(), flyingCard, flightTimer) {
  boardPicture_.SetPosition(kFeldLeft, kFeldTop);
  boardPicture_.Surface().Resize(kFeldWidth, kFeldHeight);
  flyingCard_.Surface().Resize(kCardPictureWidth, kCardPictureHeight);
  flyingCard_.SetVisible(false);
  flyingCard_.Raise();
}

void BoardView::ResetView() {
  boardPicture_.Surface().Resize(kFeldWidth, kFeldHeight);
  painter_.ClearMarks();
}

void BoardView::PaintBoard() {
  flight_.Abandon();
  boardPicture_.Raise();
  painter_.PaintBoard();
  // The template pictures are never shown; the flying card stays on top.
  flyingCard_.Raise();
}

}  // namespace zeilade
