/*
 * Fills itself with green and passes the mouse presses it receives to a callback, if one is set.
 */
#include "app/client_area.h"

#include <QMouseEvent>

namespace zeilade {

ClientArea::ClientArea(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ClientArea"));
  // Without this the palette's Window colour would not be painted.
  setAutoFillBackground(true);
  QPalette green = palette();
  green.setColor(QPalette::Window, QColor(0, 128, 0));
  setPalette(green);
}

void ClientArea::mousePressEvent(QMouseEvent* event) {
  if (onMousePress) onMousePress(event->button());
  event->accept();
}

}  // namespace zeilade
