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
  return PixelRatioFor(devicePixelRatioF() * placement_.scale);
}

void QtPictureElement::SetPosition(int left, int top) {
  position_ = QPoint(left, top);
  const QRect shown = ShownRect();
  if (geometry() != shown) setGeometry(shown);
}

void QtPictureElement::SetPlacement(const Placement& placement) {
  if (placement == placement_ || !(placement.scale > 0)) return;
  placement_ = placement;
  FollowSurface();
  FollowScreen();
}

QRect QtPictureElement::ShownRect() const {
  const double scale = placement_.scale;
  return QRect(static_cast<int>(std::lround(placement_.left + position_.x() * scale)),
               static_cast<int>(std::lround(placement_.top + position_.y() * scale)),
               static_cast<int>(std::lround(surface_.Width() * scale)),
               static_cast<int>(std::lround(surface_.Height() * scale)));
}

QPoint QtPictureElement::PicturePixelAt(const QPointF& position) const {
  // On a finer screen or a larger board a picture pixel covers several
  // window positions, and each of them must give that picture pixel. The
  // widget's own size (the scale, rounded to whole window pixels) is what
  // the painting stretches the picture to, so it is what is divided here.
  const double perX = width() > 0 && width() != surface_.Width()
                          ? static_cast<double>(surface_.Width()) / width()
                          : 1.0;
  const double perY = height() > 0 && height() != surface_.Height()
                          ? static_cast<double>(surface_.Height()) / height()
                          : 1.0;
  return QPoint(static_cast<int>(std::floor(position.x() * perX)),
                static_cast<int>(std::floor(position.y() * perY)));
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
  const QRect shown = ShownRect();
  if (geometry() != shown) setGeometry(shown);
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
  if (image.isNull()) return;
  const qreal screenRatio = devicePixelRatioF();
  // Screen device pixels per picture device pixel, each way.
  const qreal scaleX = width() * screenRatio / image.width();
  const qreal scaleY = height() * screenRatio / image.height();
  if (scaleX == 1.0 && scaleY == 1.0 && screenRatio == std::floor(screenRatio)) {
    // Device pixel for device pixel; the image's part is in its own pixels.
    const QRect part = event->rect();
    const int ratio = static_cast<int>(screenRatio);
    painter.drawImage(part, image, QRect(part.topLeft() * ratio, part.size() * ratio));
  } else {
    // A fractional screen ratio or board scale shows the next whole ratio
    // scaled down; the whole image goes through the scaling (clipped to the
    // part to paint), so a partial update blends exactly as the full one.
    if (scaleX != std::floor(scaleX) || scaleY != std::floor(scaleY))
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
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
  if (event->button() == Qt::LeftButton && OnDoubleClick) {
    const QPoint at = PicturePixelAt(event->position());
    OnDoubleClick(at.x(), at.y());
  }
}

void QtPictureElement::Press(QMouseEvent* event, bool mayClick) {
  // Taken even without a callback: a press on a picture never reaches the
  // window below it.
  event->accept();
  const auto button = ButtonOf(event->button());
  if (!button) return;
  if (*button == MouseButton::Left) {
    clickArmed_ = mayClick;
    leftDown_ = true;
  }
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
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = PicturePixelAt(event->position());
  if (leftDown_) {
    leftDown_ = false;
    if (OnRelease) {
      // A drop may win the game, whose box can outlive this element.
      QPointer<QtPictureElement> alive(this);
      OnRelease(at.x(), at.y());
      if (!alive) return;
    }
  }
  if (!clickArmed_) return;
  clickArmed_ = false;
  const QRect picture(0, 0, surface_.Width(), surface_.Height());
  if (!picture.contains(at)) return;
  if (inPress_) {
    clickDeferred_ = true;
    return;
  }
  if (OnClick) OnClick();
}

void QtPictureElement::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  if (!leftDown_ || !(event->buttons() & Qt::LeftButton) || !OnMove) return;
  const QPoint at = PicturePixelAt(event->position());
  OnMove(at.x(), at.y());
}

std::unique_ptr<PictureElement> CreatePictureElement(QWidget* parent) {
  auto element = std::make_unique<QtPictureElement>(parent);
  element->show();
  return element;
}

}  // namespace zeilade
