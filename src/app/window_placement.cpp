#include "app/window_placement.h"

#include <QAction>
#include <QWidget>

#include "app/settings.h"

namespace zeilade {

WindowPlacement::WindowPlacement(QWidget& window, Settings& settings)
    : QObject(&window), window_(window), settings_(settings), fullScreenKey_(new QAction(&window)) {
  // No menu entry: the key is the desktop's usual one, and no designed key
  // uses it. A shortcut comes before the focused control, so it works while
  // the game-number field has the focus, which takes every other key.
  fullScreenKey_->setObjectName(QStringLiteral("fullScreen"));
  fullScreenKey_->setShortcut(QKeySequence(Qt::Key_F11));
  fullScreenKey_->setShortcutContext(Qt::WindowShortcut);
  window_.addAction(fullScreenKey_);
  connect(fullScreenKey_, &QAction::triggered, this, [this] { ToggleFullScreen(); });
}

void WindowPlacement::Restore() {
  const QByteArray geometry = settings_.windowGeometry();
  // Qt refuses bytes that are not its own and moves a place off the screen
  // it names (or off every screen) back onto it.
  if (!geometry.isEmpty()) window_.restoreGeometry(geometry);
}

void WindowPlacement::Save() {
  settings_.SetWindowGeometry(window_.saveGeometry());
}

void WindowPlacement::ToggleFullScreen() {
  window_.setWindowState(window_.windowState() ^ Qt::WindowFullScreen);
}

}  // namespace zeilade
