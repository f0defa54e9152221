#pragma once

#include <memory>

#include "platform/picture/picture_surface.h"

namespace zeilade {

// The pictures a program carries with it, written as XPM text compiled in.
using XpmData = const char* const*;

// Makes picture surfaces; lets code that knows no window system load the
// pictures it draws from.
class PictureLoader {
 public:
  virtual ~PictureLoader() = default;
  // A picture whose XPM text holds pixelRatio x pixelRatio pixels for each
  // picture pixel (a picture drawn for sharp screens).
  virtual std::unique_ptr<PictureSurface> FromXpm(XpmData xpm, int pixelRatio) const = 0;
  virtual std::unique_ptr<PictureSurface> Blank(int width, int height) const = 0;
};

}  // namespace zeilade
