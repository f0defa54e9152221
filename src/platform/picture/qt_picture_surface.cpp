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

QtPictureSurface::QtPictureSurface(int width, int height, int pixelRatio)
    : width_(width),
      height_(height),
      ratio_(pixelRatio),
      image_(NewImage(width, height, pixelRatio)) {
  font_.setPointSize(kDefaultFontPoints);
}

QtPictureSurface::QtPictureSurface(const QImage& image, int pixelRatio)
    : width_(image.width() / pixelRatio),
      height_(image.height() / pixelRatio),
      ratio_(pixelRatio),
      image_(image.convertToFormat(QImage::Format_RGB32)) {
  image_.setDotsPerMeterX(kDotsPerMetreAt96Dpi);
  image_.setDotsPerMeterY(kDotsPerMetreAt96Dpi);
  image_.setDevicePixelRatio(pixelRatio);
  font_.setPointSize(kDefaultFontPoints);
}

// The dots per metre give the fonts their size in picture pixels; the device
// pixel ratio makes every painter draw in picture pixels at the finer detail.
QImage QtPictureSurface::NewImage(int width, int height, int ratio) {
  QImage image(width * ratio, height * ratio, QImage::Format_RGB32);
  image.fill(Qt::white);
  image.setDotsPerMeterX(kDotsPerMetreAt96Dpi);
  image.setDotsPerMeterY(kDotsPerMetreAt96Dpi);
  image.setDevicePixelRatio(ratio);
  return image;
}

QImage QtPictureSurface::ImageOf(const PictureSurface& surface) {
  if (auto* qt = dynamic_cast<const QtPictureSurface*>(&surface)) return qt->image_;
  QImage image = NewImage(surface.Width(), surface.Height(), 1);
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) {
      image.setPixelColor(x, y, ToQColor(surface.PixelAt(x, y)));
    }
  }
  return image;
}

void QtPictureSurface::ApplyClip(QPainter& painter) const {
  if (clip_) painter.setClipRect(*clip_);
}

void QtPictureSurface::Changed() {
  if (OnChanged) OnChanged();
}

void QtPictureSurface::Resize(int width, int height) {
  if (width == width_ && height == height_) return;
  QImage resized = NewImage(width, height, ratio_);
  {
    QPainter painter(&resized);
    painter.drawImage(0, 0, image_);
  }
  image_ = resized;
  width_ = width;
  height_ = height;
  Changed();
}

void QtPictureSurface::SetPixelRatio(int ratio) {
  if (ratio < 1 || ratio == ratio_) return;
  QImage scaled = NewImage(width_, height_, ratio);
  if (!scaled.isNull()) {
    QPainter painter(&scaled);
    painter.drawImage(QRect(0, 0, width_, height_), image_);
  }
  image_ = scaled;
  ratio_ = ratio;
  Changed();
}

void QtPictureSurface::FillRect(const PixelRect& rect) {
  if (rect.Width() <= 0 || rect.Height() <= 0) return;
  {
    QPainter painter(&image_);
    ApplyClip(painter);
    painter.fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()),
                     ToQColor(brushColour_));
  }
  Changed();
}

void QtPictureSurface::LineTo(int x, int y) {
  const QPoint to(x, y);
  {
    QPainter painter(&image_);
    ApplyClip(painter);
    // Square caps fill the corners where two lines meet; no smoothing, so
    // the same line in another colour covers it exactly.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Unsmoothed lines of odd width cover the half pixel right of and below
    // the line; finer pixels need that half pixel given, or an odd line
    // comes out one device pixel off its place in picture pixels.
    if (ratio_ > 1 && penWidth_ % 2 != 0) painter.translate(0.5, 0.5);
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
    ApplyClip(painter);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QImage image = ImageOf(picture);
    // Whole multiples stay crisp pixel copies; other ratios blend.
    if (ratio_ % static_cast<int>(image.devicePixelRatio()) != 0) {
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
    }
    painter.drawImage(x, y, image);
  }
  Changed();
}

void QtPictureSurface::TextOut(int x, int y, std::string_view text) {
  const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  {
    QPainter painter(&image_);
    ApplyClip(painter);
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
    ApplyClip(painter);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // The source rectangle is counted in the source's device pixels.
    const QImage image = ImageOf(source);
    const int scale = static_cast<int>(image.devicePixelRatio());
    painter.drawImage(
        QRect(to.left, to.top, to.Width(), to.Height()), image,
        QRect(from.left * scale, from.top * scale, from.Width() * scale, from.Height() * scale));
  }
  Changed();
}

Rgb QtPictureSurface::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Rgb{};
  const QRgb pixel = image_.pixel(x * ratio_, y * ratio_);
  return Rgb{static_cast<std::uint8_t>(qRed(pixel)), static_cast<std::uint8_t>(qGreen(pixel)),
             static_cast<std::uint8_t>(qBlue(pixel))};
}

}  // namespace zeilade
