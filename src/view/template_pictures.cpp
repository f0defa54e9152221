/*
 * Builds one set of surfaces from the included XPM pictures, choosing by resolution and by pack.
 * Each call loads the whole set anew, and the caller owns it.
 */
#include "view/template_pictures.h"

#include "assets/blank_clubs.xpm"
#include "assets/blank_clubs_2x.xpm"
#include "assets/blank_diamonds.xpm"
#include "assets/blank_diamonds_2x.xpm"
#include "assets/blank_hearts.xpm"
#include "assets/blank_hearts_2x.xpm"
#include "assets/blank_spades.xpm"
#include "assets/blank_spades_2x.xpm"
#include "assets/crown.xpm"
#include "assets/crown_2x.xpm"
#include "assets/empty_place.xpm"
#include "assets/empty_place_2x.xpm"
#include "assets/four_colour_clubs.xpm"
#include "assets/four_colour_clubs_2x.xpm"
#include "assets/four_colour_diamonds.xpm"
#include "assets/four_colour_diamonds_2x.xpm"

namespace zeilade {

TemplatePictures LoadTemplatePictures(const PictureLoader& loader, int pixelRatio, CardPack pack) {
  // Only the clubs and diamonds blanks depend on the pack; the other pictures are the same in
  // both.
  const bool four = pack == CardPack::FourColour;
  TemplatePictures pictures;
  if (pixelRatio < 2) {
    pictures.emptyPlace = loader.FromXpm(empty_place_xpm, 1);
    // The order must match kBlankSuits, which gives the suit of each blank by its index.
    pictures.blanks = {loader.FromXpm(four ? four_colour_clubs_xpm : blank_clubs_xpm, 1),
                       loader.FromXpm(blank_spades_xpm, 1), loader.FromXpm(blank_hearts_xpm, 1),
                       loader.FromXpm(four ? four_colour_diamonds_xpm : blank_diamonds_xpm, 1)};
    pictures.crown = loader.FromXpm(crown_xpm, 1);
  } else {
    // The loader gets the ratio the picture was drawn for, not the one asked for: a pixelRatio of
    // 3 still passes 2.
    pictures.emptyPlace = loader.FromXpm(empty_place_2x_xpm, 2);
    pictures.blanks = {
        loader.FromXpm(four ? four_colour_clubs_2x_xpm : blank_clubs_2x_xpm, 2),
        loader.FromXpm(blank_spades_2x_xpm, 2), loader.FromXpm(blank_hearts_2x_xpm, 2),
        loader.FromXpm(four ? four_colour_diamonds_2x_xpm : blank_diamonds_2x_xpm, 2)};
    pictures.crown = loader.FromXpm(crown_2x_xpm, 2);
  }
  return pictures;
}

}  // namespace zeilade
