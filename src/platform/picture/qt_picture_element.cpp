#include "platform/picture/qt_picture_element.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <cmath>
#include <optional>

namespace zeilade {

namespace {

std::optional<MouseButton> ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return MouseButton::Left;
    case Qt::RightButton:
      return MouseButton::Right;
    case Qt::MiddleButton:
      return MouseButton::Middle;
    default:
      return std::nullopt;
  }
}

// The picture pixel under a pointer position: on a screen with several
// device pixels per picture pixel the position has fractions, and every
// device pixel of a picture pixel must give that picture pixel.
QPoint PicturePixelAt(const QPointF& position) {
  return QPoint(static_cast<int>(std::floor(position.x())),
                static_cast<int>(std::floor(position.y())));
}

}  // namespace

int PixelRatioFor(double devicePixelRatio) {
  // A ratio a rounding error above a whole number is that number.
  return std::max(1, static_cast<int>(std::ceil(devicePixelRatio - 1e-3)));
}

QtPictureElement::QtPictureElement(QWidget* parent) : QWidget(parent) {
  // The picture covers every pixel it owns, so Qt need not clear behind it.
  setAttribute(Qt::WA_OpaquePaintEvent);
  surface_.OnChanged = [this] { FollowSurface(); };
  FollowSurface();
  toldRatio_ = PixelRatio();
}

int QtPictureElement::PixelRatio() const {
  return PixelRatioFor(devicePixelRatioF());
}

void QtPictureElement::FollowScreen() {
  screenCheckQueued_ = false;
  const int ratio = PixelRatio();
  if (ratio == toldRatio_) return;
  toldRatio_ = ratio;
  if (OnPixelRatioChange) OnPixelRatioChange();
  update();
}

bool QtPictureElement::event(QEvent* event) {
  // Qt sends this to every widget of a window that moved to another screen.
  if (event->type() == QEvent::ScreenChangeInternal) FollowScreen();
  return QWidget::event(event);
}

void QtPictureElement::FollowSurface() {
  const QSize size(surface_.Width(), surface_.Height());
  if (this->size() != size) resize(size);
  update();
}

void QtPictureElement::Raise() {
  raise();
  QWidget* window = parentWidget();
  if (!window) return;
  // children() lists the stacking order from the bottom; raising the other
  // controls in that order keeps theirs.
  const QObjectList siblings = window->children();
  for (QObject* child : siblings) {
    auto* control = qobject_cast<QWidget*>(child);
    if (!control || control->isWindow() || dynamic_cast<QtPictureElement*>(control)) continue;
    control->raise();
  }
}

void QtPictureElement::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QImage& image = surface_.Image();
  const qreal scale = devicePixelRatioF() / image.devicePixelRatio();
  if (scale == 1.0) {
    // Device pixel for device pixel; the image's part is in its own pixels.
    const QRect part = event->rect();
    const int ratio = surface_.PixelRatio();
    painter.drawImage(part, image, QRect(part.topLeft() * ratio, part.size() * ratio));
  } else {
    // A fractional screen ratio shows the next whole one scaled down; the
    // whole image goes through the scaling (clipped to the part to paint),
    // so a partial update blends exactly as the full one.
    if (scale != std::floor(scale)) painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), image);
  }
  // A ratio can change without a screen change (the screen's own scale); it
  // shows here first. Repainting from within a paint event is not allowed.
  if (PixelRatio() != toldRatio_ && !screenCheckQueued_) {
    screenCheckQueued_ = true;
    QTimer::singleShot(0, this, [this] { FollowScreen(); });
  }
}

void QtPictureElement::mousePressEvent(QMouseEvent* event) {
  // The second press of a double click may come as a press marked so, and
  // then again as a double click.
  const bool second = event->flags().testFlag(Qt::MouseEventCreatedDoubleClick);
  pressDelivered_ = true;
  Press(event, /*mayClick=*/!second);
}

void QtPictureElement::mouseDoubleClickEvent(QMouseEvent* event) {
  if (pressDelivered_) {
    event->accept();
    if (event->button() == Qt::LeftButton) clickArmed_ = false;
    return;
  }
  pressDelivered_ = true;
  Press(event, /*mayClick=*/false);
}

void QtPictureElement::Press(QMouseEvent* event, bool mayClick) {
  // Taken even without a callback: a press on a picture never reaches the
  // window below it.
  event->accept();
  const auto button = ButtonOf(event->button());
  if (!button) return;
  if (*button == MouseButton::Left) clickArmed_ = mayClick;
  if (!OnPress) return;
  const QPoint at = PicturePixelAt(event->position());
  // The callback may run a modal loop that outlives this element.
  QPointer<QtPictureElement> alive(this);
  inPress_ = true;
  OnPress(*button, at.x(), at.y());
  if (!alive) return;
  inPress_ = false;
  if (clickDeferred_) {
    clickDeferred_ = false;
    if (OnClick) OnClick();
  }
}

void QtPictureElement::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  pressDelivered_ = false;
  if (event->button() != Qt::LeftButton || !clickArmed_) return;
  clickArmed_ = false;
  if (!rect().contains(PicturePixelAt(event->position()))) return;
  if (inPress_) {
    clickDeferred_ = true;
    return;
  }
  if (OnClick) OnClick();
}

std::unique_ptr<PictureElement> CreatePictureElement(QWidget* parent) {
  auto element = std::make_unique<QtPictureElement>(parent);
  element->show();
  return element;
}

}  // namespace zeilade
