#pragma once

#include <array>
#include <memory>

#include "model/card.h"
#include "platform/picture/picture_loader.h"

namespace zeilade {

// The fixed pictures the board is painted from. They are never shown on
// their own; they are drawn into the board picture.
struct TemplatePictures {
  std::unique_ptr<PictureSurface> emptyPlace;
  // Card blanks for clubs, spades, hearts, diamonds.
  std::array<std::unique_ptr<PictureSurface>, 4> blanks;
  std::unique_ptr<PictureSurface> crown;  // drawn on kings
};

// The suit bit each card blank stands for, in the order of blanks.
inline constexpr std::array<int, 4> kBlankSuits = {kClubs, kSpades, kHearts, kDiamonds};

// The colours of the suits: black and red, or clubs green and diamonds blue
// so that no two suits share a colour.
enum class CardPack { Standard, FourColour };

// The letters of the jacks and queens, in the player's language: the German
// pack's B and D, or the English J and Q. Kings and aces read K and A in
// both.
enum class CardIndices { German, English };

// The pictures drawn for pixelRatio: the plain ones at 1, the ones drawn at
// twice the resolution above (a board picture of ratio 3 scales those).
TemplatePictures LoadTemplatePictures(const PictureLoader& loader, int pixelRatio,
                                      CardPack pack = CardPack::Standard);

}  // namespace zeilade
