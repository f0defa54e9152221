#include "view/template_pictures.h"

#include "assets/image0.xpm"
#include "assets/image1.xpm"
#include "assets/image2.xpm"
#include "assets/image3.xpm"
#include "assets/image4.xpm"
#include "assets/imkoe.xpm"

namespace zeilade {

TemplatePictures LoadTemplatePictures(const PictureLoader& loader) {
  TemplatePictures pictures;
  pictures.emptyPlace = loader.FromXpm(image0_xpm);
  pictures.blanks = {loader.FromXpm(image1_xpm), loader.FromXpm(image2_xpm),
                     loader.FromXpm(image3_xpm), loader.FromXpm(image4_xpm)};
  pictures.crown = loader.FromXpm(imkoe_xpm);
  return pictures;
}

}  // namespace zeilade
