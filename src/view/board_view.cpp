#include "view/board_view.h"

#include "view/geometry.h"

namespace zeilade {

BoardView::BoardView(const Board& board, PictureElement& feld, PictureElement& flyingCard,
                     Timer& timer1, const PictureLoader& loader)
    : feld_(feld),
      flyingCard_(flyingCard),
      pictures_(LoadTemplatePictures(loader)),
      painter_(board, feld.Surface(), pictures_),
      flight_(feld.Surface(), flyingCard, timer1) {
  feld_.SetPosition(kFeldLeft, kFeldTop);
  feld_.Surface().Resize(kFeldWidth, kFeldHeight);
  flyingCard_.Surface().Resize(kCardPictureWidth, kCardPictureHeight);
  flyingCard_.SetVisible(false);
  flyingCard_.Raise();
}

void BoardView::ResetView() {
  feld_.Surface().Resize(kFeldWidth, kFeldHeight);
  painter_.ClearMarks();
}

void BoardView::PaintBoard() {
  feld_.Raise();
  painter_.PaintBoard();
  // The template pictures are never shown; the flying card stays on top.
  flyingCard_.Raise();
  flyingCard_.SetVisible(false);
}

}  // namespace zeilade
