#pragma once

#include <QObject>

class QAction;
class QWidget;

namespace zeilade {

class Settings;

// Where the window stands and how large it is, kept from one run to the
// next, and F11 for full screen and back.
class WindowPlacement final : public QObject {
 public:
  // Adds the full-screen key to the window.
  WindowPlacement(QWidget& window, Settings& settings);

  // The place and size last kept, if any, on the screen it was on, and full
  // screen or maximised if it was. A place off every screen is pulled back
  // onto one, a size larger than the screen is made to fit it, and a
  // damaged or foreign value leaves the window as it is.
  void Restore();
  // Keeps the place and size (and whether the window was maximised or full
  // screen) for the next run.
  void Save();
  void ToggleFullScreen();

  QAction* fullScreenKey() const { return fullScreenKey_; }

 private:
  QWidget& window_;
  Settings& settings_;
  QAction* fullScreenKey_;
};

}  // namespace zeilade
