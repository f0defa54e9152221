#pragma once

#include "platform/picture/picture_loader.h"

namespace zeilade {

// Pictures held in QImages.
class QtPictureLoader final : public PictureLoader {
 public:
  std::unique_ptr<PictureSurface> FromXpm(XpmData xpm) const override;
  std::unique_ptr<PictureSurface> Blank(int width, int height) const override;
};

// A picture made from XPM text compiled into the program.
std::unique_ptr<PictureSurface> LoadPictureFromXpm(XpmData xpm);

}  // namespace zeilade
