#pragma once

#include <QWidget>
#include <memory>

#include "platform/picture/picture_element.h"
#include "platform/picture/qt_picture_surface.h"

namespace zeilade {

// A child widget of the window that shows its picture surface at its
// placement's scale and turns the pointer into the press and click callbacks
// of a picture element.
class QtPictureElement final : public QWidget, public PictureElement {
 public:
  explicit QtPictureElement(QWidget* parent);

  PictureSurface& Surface() override { return surface_; }
  const PictureSurface& Surface() const override { return surface_; }

  void SetPosition(int left, int top) override;
  int Left() const override { return position_.x(); }
  int Top() const override { return position_.y(); }
  void SetVisible(bool visible) override { setVisible(visible); }
  bool Visible() const override { return !isHidden(); }
  // Above every other picture; the window's other controls (text boxes,
  // panels) stay above all pictures, as they would over a painted picture.
  void Raise() override;
  int PixelRatio() const override;
  void SetPlacement(const Placement& placement) override;
  Placement placement() const override { return placement_; }

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void Press(QMouseEvent* event, bool mayClick);
  // The picture pixel under a pointer position in this widget: the one place
  // where window pixels become picture pixels, whatever the scale.
  QPoint PicturePixelAt(const QPointF& position) const;
  // Where the widget shows the picture: the position and the surface's size
  // through the placement, in whole window pixels.
  QRect ShownRect() const;
  // Takes the widget's place and size from ShownRect() and repaints.
  void FollowSurface();
  // Tells OnPixelRatioChange when PixelRatio() is not the one last told.
  void FollowScreen();

  QtPictureSurface surface_;
  QPoint position_;
  Placement placement_;
  // A single left press is down and its release may give a click.
  bool clickArmed_ = false;
  // The press callback is running; a release that the press handling lets
  // through (a modal box, say) has its click run once the press has ended.
  bool inPress_ = false;
  bool clickDeferred_ = false;
  // The press callback has run for the press now down, so the double-click
  // event that Qt sends after it is no second press.
  bool pressDelivered_ = false;
  // A left press reached the press callback and its button is still down.
  bool leftDown_ = false;
  int toldRatio_ = 1;
  bool screenCheckQueued_ = false;
};

// The whole pixel ratio drawn for a screen's device pixel ratio: the next
// whole number at or above it, at least 1.
int PixelRatioFor(double devicePixelRatio);

// A picture element in the given window, at (0, 0), visible, empty.
std::unique_ptr<PictureElement> CreatePictureElement(QWidget* parent);

}  // namespace zeilade
