// The yardstick for the window's start: an empty Qt main window of the
// game window's designed size, shown the same way.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char** argv) {
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  QMainWindow window;
  // The game's client area with a menu bar's and a status line's height.
  const int bars = QMenuBar().sizeHint().height() + QStatusBar().sizeHint().height();
  window.resize(863, 629 + bars);
  window.show();
  return QApplication::exec();
}
