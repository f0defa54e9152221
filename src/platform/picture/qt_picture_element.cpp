#include "platform/picture/qt_picture_element.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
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

QtPictureElement::QtPictureElement(QWidget* parent) : QWidget(parent) {
  // The picture covers every pixel it owns, so Qt need not clear behind it.
  setAttribute(Qt::WA_OpaquePaintEvent);
  surface_.OnChanged = [this] { FollowSurface(); };
  FollowSurface();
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
  painter.drawImage(event->rect(), surface_.Image(), event->rect());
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
  const QPoint at = event->position().toPoint();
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
  if (!rect().contains(event->position().toPoint())) return;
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
