/*
 * Builds caller-owned picture surfaces, either by parsing XPM text through QImage or as white ones
 * of a given size.
 */
#include "platform/picture/qt_picture_loader.h"

#include <QImage>

#include "platform/picture/qt_picture_surface.h"

namespace zeilade {

std::unique_ptr<PictureSurface> LoadPictureFromXpm(XpmData xpm, int pixelRatio) {
  // The surface divides the image size by pixelRatio, so 0 is not allowed; 40 x 20 at ratio 2
  // gives 20 x 10 picture pixels.
  return std::make_unique<QtPictureSurface>(QImage(xpm), pixelRatio);
}

std::unique_ptr<PictureSurface> QtPictureLoader::FromXpm(XpmData xpm, int pixelRatio) const {
  return LoadPictureFromXpm(xpm, pixelRatio);
}

std::unique_ptr<PictureSurface> QtPictureLoader::Blank(int width, int height) const {
  return std::make_unique<QtPictureSurface>(width, height);
}

}  // namespace zeilade
