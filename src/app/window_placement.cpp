#include "app/window_placement.h"

#include <QAction>
#include <QDataStream>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <optional>

#include "app/settings.h"

namespace zeilade {
namespace {

// What QWidget::saveGeometry() keeps and the window uses again.
struct KeptPlace {
  QRect normal;  // the place and size outside full screen and maximised
  int screenNumber = 0;
  bool maximised = false;
  bool fullScreen = false;
};

// The bytes of QWidget::saveGeometry() (version 1 to 3), or none when they
// are not whole. Read here rather than by restoreGeometry(), which takes any
// size as it stands: a window of 100000 x 100000 pixels fails to start.
std::optional<KeptPlace> ReadKeptPlace(const QByteArray& bytes) {
  QDataStream stream(bytes);
  stream.setVersion(QDataStream::Qt_4_0);
  quint32 magic = 0;
  quint16 major = 0, minor = 0;
  stream >> magic >> major >> minor;
  if (magic != 0x1D9D0CB || major < 1 || major > 3) return std::nullopt;
  QRect frame;
  KeptPlace kept;
  qint32 screen = 0;
  quint8 maximised = 0, fullScreen = 0;
  stream >> frame >> kept.normal >> screen >> maximised >> fullScreen;
  if (stream.status() != QDataStream::Ok || !kept.normal.isValid()) return std::nullopt;
  kept.screenNumber = screen;
  kept.maximised = maximised != 0;
  kept.fullScreen = fullScreen != 0;
  return kept;
}

// The screen the kept place is on: the one under its centre, else the one
// it was kept on, else the first; screens come and go between two runs.
const QScreen* ScreenFor(const KeptPlace& kept) {
  if (const QScreen* under = QGuiApplication::screenAt(kept.normal.center())) return under;
  const QList<QScreen*> screens = QGuiApplication::screens();
  if (kept.screenNumber >= 0 && kept.screenNumber < screens.size())
    return screens.at(kept.screenNumber);
  return QGuiApplication::primaryScreen();
}

// Room for the desktop's frame on either side and below: its size is known
// only once the window shows, after the place is set.
constexpr int kFrameAllowance = 8;

// The kept place made to fit the screen's free area with room for a frame
// and a title bar above it, never smaller than `least`: the window comes
// back where it was, only as large as the screen and wholly on it.
QRect FitOnto(QRect place, const QRect& area, int titleHeight, QSize least) {
  const QRect room =
      area.adjusted(kFrameAllowance, titleHeight, -kFrameAllowance, -kFrameAllowance);
  place.setSize(place.size().boundedTo(room.size()).expandedTo(least));
  place.moveLeft(std::max(room.left(), std::min(place.left(), room.right() + 1 - place.width())));
  place.moveTop(std::max(room.top(), std::min(place.top(), room.bottom() + 1 - place.height())));
  return place;
}

}  // namespace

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
  const std::optional<KeptPlace> kept = ReadKeptPlace(settings_.windowGeometry());
  if (!kept) return;
  const QScreen* screen = ScreenFor(*kept);
  if (!screen) return;
  const int titleHeight =
      window_.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window_);
  // The place outside full screen comes first, so that leaving full screen
  // or maximised returns to it; a desktop without a window manager shows it
  // as it is.
  window_.setGeometry(FitOnto(kept->normal, screen->availableGeometry(), titleHeight,
                              window_.minimumSizeHint().expandedTo(window_.minimumSize())));
  Qt::WindowStates state = window_.windowState();
  if (kept->maximised) state |= Qt::WindowMaximized;
  if (kept->fullScreen) state |= Qt::WindowFullScreen;
  window_.setWindowState(state);
}

void WindowPlacement::Save() {
  settings_.SetWindowGeometry(window_.saveGeometry());
}

void WindowPlacement::ToggleFullScreen() {
  window_.setWindowState(window_.windowState() ^ Qt::WindowFullScreen);
}

}  // namespace zeilade
