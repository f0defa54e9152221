#pragma once

#include <QWidget>
#include <functional>

namespace zeilade {

// The window's green ground below the menu bar. Presses that no part above
// it takes (beside the board) go to onMousePress.
class ClientArea final : public QWidget {
 public:
  explicit ClientArea(QWidget* parent);
  std::function<void(Qt::MouseButton)> onMousePress;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace zeilade
