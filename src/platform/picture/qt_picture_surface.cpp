#include "platform/picture/qt_picture_surface.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QString>

namespace zeilade {

namespace {

constexpr int kDefaultFontPoints = 15;
constexpr int kDotsPerMetreAt96Dpi = 3780;

QColor ToQColor(Rgb colour) {
  return QColor(colour.r, colour.g, colour.b);
}

}  // namespace

QtPictureSurface::QtPictureSurface(int width, int height) : image_(NewImage(width, height)) {
  font_.setPointSize(kDefaultFontPoints);
}

QtPictureSurface::QtPictureSurface(const QImage& image)
    : image_(image.convertToFormat(QImage::Format_RGB32)) {
  image_.setDotsPerMeterX(kDotsPerMetreAt96Dpi);
  image_.setDotsPerMeterY(kDotsPerMetreAt96Dpi);
  font_.setPointSize(kDefaultFontPoints);
}

QImage QtPictureSurface::NewImage(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  image.setDotsPerMeterX(kDotsPerMetreAt96Dpi);
  image.setDotsPerMeterY(kDotsPerMetreAt96Dpi);
  return image;
}

QImage QtPictureSurface::ImageOf(const PictureSurface& surface) {
  if (auto* qt = dynamic_cast<const QtPictureSurface*>(&surface)) return qt->image_;
  QImage image = NewImage(surface.Width(), surface.Height());
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) {
      image.setPixelColor(x, y, ToQColor(surface.PixelAt(x, y)));
    }
  }
  return image;
}

void QtPictureSurface::Changed() {
  if (OnChanged) OnChanged();
}

void QtPictureSurface::Resize(int width, int height) {
  if (width == image_.width() && height == image_.height()) return;
  QImage resized = NewImage(width, height);
  {
    QPainter painter(&resized);
    painter.drawImage(0, 0, image_);
  }
  image_ = resized;
  Changed();
}

void QtPictureSurface::FillRect(const PixelRect& rect) {
  if (rect.Width() <= 0 || rect.Height() <= 0) return;
  {
    QPainter painter(&image_);
    painter.fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()),
                     ToQColor(brushColour_));
  }
  Changed();
}

void QtPictureSurface::LineTo(int x, int y) {
  const QPoint to(x, y);
  {
    QPainter painter(&image_);
    // Square caps fill the corners where two lines meet; no smoothing, so
    // the same line in another colour covers it exactly.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(
        QPen(ToQColor(penColour_), penWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawLine(penAt_, to);
  }
  penAt_ = to;
  Changed();
}

void QtPictureSurface::Draw(int x, int y, const PictureSurface& picture) {
  {
    QPainter painter(&image_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(x, y, ImageOf(picture));
  }
  Changed();
}

void QtPictureSurface::TextOut(int x, int y, std::string_view text) {
  const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  {
    QPainter painter(&image_);
    painter.setFont(font_);
    const QFontMetrics metrics(painter.font(), &image_);
    const QRect box(x, y, metrics.horizontalAdvance(string), metrics.height());
    painter.fillRect(box, ToQColor(brushColour_));
    painter.setPen(ToQColor(fontColour_));
    painter.drawText(x, y + metrics.ascent(), string);
  }
  Changed();
}

void QtPictureSurface::CopyRect(const PixelRect& to, const PictureSurface& source,
                                const PixelRect& from) {
  {
    QPainter painter(&image_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRect(to.left, to.top, to.Width(), to.Height()), ImageOf(source),
                      QRect(from.left, from.top, from.Width(), from.Height()));
  }
  Changed();
}

Rgb QtPictureSurface::PixelAt(int x, int y) const {
  if (!image_.valid(x, y)) return Rgb{};
  const QRgb pixel = image_.pixel(x, y);
  return Rgb{static_cast<std::uint8_t>(qRed(pixel)), static_cast<std::uint8_t>(qGreen(pixel)),
             static_cast<std::uint8_t>(qBlue(pixel))};
}

}  // namespace zeilade
