#pragma once

#include "platform/picture/picture_loader.h"

namespace zeilade {

// Pictures held in QImages.
class QtPictureLoader final : public PictureLoader {
 public:
  std::unique_ptr<PictureSurface> FromXpm(XpmData xpm, int pixelRatio) const override;
  std::unique_ptr<PictureSurface> Blank(int width, int height) const override;
};

// A picture made from XPM text compiled into the program, drawn at
// pixelRatio device pixels per picture pixel.
std::unique_ptr<PictureSurface> LoadPictureFromXpm(XpmData xpm, int pixelRatio = 1);

}  // namespace zeilade
