#include "view/template_pictures.h"

#include "assets/blank_clubs.xpm"
#include "assets/blank_diamonds.xpm"
#include "assets/blank_hearts.xpm"
#include "assets/blank_spades.xpm"
#include "assets/crown.xpm"
#include "assets/empty_place.xpm"

namespace zeilade {

TemplatePictures LoadTemplatePictures(const PictureLoader& loader) {
  TemplatePictures pictures;
  pictures.emptyPlace = loader.FromXpm(empty_place_xpm);
  pictures.blanks = {loader.FromXpm(blank_clubs_xpm), loader.FromXpm(blank_spades_xpm),
                     loader.FromXpm(blank_hearts_xpm), loader.FromXpm(blank_diamonds_xpm)};
  pictures.crown = loader.FromXpm(crown_xpm);
  return pictures;
}

}  // namespace zeilade
