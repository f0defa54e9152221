#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <functional>
#include <optional>

#include "platform/picture/picture_surface.h"

class QPainter;

namespace zeilade {

// A picture surface held in a QImage (32-bit RGB, no alpha, so every drawing
// is opaque) of Width() * PixelRatio() x Height() * PixelRatio() device
// pixels, whose device pixel ratio Qt paints by. Text uses the application's
// default font face, 15 points unless set otherwise, at a fixed 96 dots per
// inch so that the board looks the same on every screen.
class QtPictureSurface final : public PictureSurface {
 public:
  QtPictureSurface(int width = 0, int height = 0, int pixelRatio = 1);
  // The image holds pixelRatio device pixels per picture pixel each way.
  explicit QtPictureSurface(const QImage& image, int pixelRatio = 1);

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void Resize(int width, int height) override;
  int PixelRatio() const override { return ratio_; }
  void SetPixelRatio(int ratio) override;

  void SetPenColour(Rgb colour) override { penColour_ = colour; }
  Rgb PenColour() const override { return penColour_; }
  void SetPenWidth(int width) override { penWidth_ = width; }
  void SetBrushColour(Rgb colour) override { brushColour_ = colour; }
  void SetFontSize(int points) override { font_.setPointSize(points); }
  void SetFontColour(Rgb colour) override { fontColour_ = colour; }

  void FillRect(const PixelRect& rect) override;
  void MoveTo(int x, int y) override { penAt_ = QPoint(x, y); }
  void LineTo(int x, int y) override;
  void Draw(int x, int y, const PictureSurface& picture) override;
  void TextOut(int x, int y, std::string_view text) override;
  void CopyRect(const PixelRect& to, const PictureSurface& source, const PixelRect& from) override;

  void SetClip(const PixelRect& rect) override {
    clip_ = QRect(rect.left, rect.top, rect.Width(), rect.Height());
  }
  void ClearClip() override { clip_.reset(); }

  Rgb PixelAt(int x, int y) const override;

  // The device pixels, with the pixel ratio as their device pixel ratio.
  const QImage& Image() const { return image_; }
  // Runs after every change of the pixels or the size (the element on
  // screen repaints itself from it).
  std::function<void()> OnChanged;

 private:
  static QImage NewImage(int width, int height, int ratio);
  // Another implementation's pixels, read one by one.
  static QImage ImageOf(const PictureSurface& surface);
  void Changed();
  // Set before any other change of the painter's coordinates.
  void ApplyClip(QPainter& painter) const;

  int width_ = 0, height_ = 0;
  int ratio_ = 1;
  QImage image_;
  Rgb penColour_{0, 0, 0};
  int penWidth_ = 1;
  Rgb brushColour_{255, 255, 255};
  Rgb fontColour_{0, 0, 0};
  QFont font_;
  QPoint penAt_;
  std::optional<QRect> clip_;
};

}  // namespace zeilade
