#pragma once

#include "platform/picture/picture_element.h"
#include "platform/picture/qt_picture_surface.h"

namespace zeilade::testing {

// A picture element without a window: a real picture surface, a position
// and a visibility the test can read.
class PlainPictureElement final : public PictureElement {
 public:
  PictureSurface& Surface() override { return surface; }
  const PictureSurface& Surface() const override { return surface; }
  void SetPosition(int l, int t) override {
    left = l;
    top = t;
  }
  int Left() const override { return left; }
  int Top() const override { return top; }
  void SetVisible(bool v) override { visible = v; }
  bool Visible() const override { return visible; }
  void Raise() override { ++raised; }
  int PixelRatio() const override { return pixelRatio; }
  void SetPlacement(const Placement& p) override { shownAt = p; }
  Placement placement() const override { return shownAt; }

  QtPictureSurface surface;
  int left = 0, top = 0;
  bool visible = true;
  int raised = 0;
  int pixelRatio = 1;
  Placement shownAt;
};

}  // namespace zeilade::testing
