#include "app/after_first_paint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace zeilade {

AfterFirstPaint::AfterFirstPaint(QWidget& window, std::function<void()> work,
                                 int latestMilliseconds)
    : QObject(&window), window_(window), work_(std::move(work)) {
  // The window's screen surface exists once it is shown; it is exposed,
  // and painted, only after that.
  window_.installEventFilter(this);
  QTimer::singleShot(latestMilliseconds, this, [this] { Run(); });
}

bool AfterFirstPaint::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::Show) {
    if (QWindow* surface = window_.windowHandle()) surface->installEventFilter(this);
  } else if (watched == window_.windowHandle() && event->type() == QEvent::Expose &&
             window_.windowHandle()->isExposed()) {
    // The window paints while it handles this event; the work comes after.
    RunSoon();
  }
  return QObject::eventFilter(watched, event);
}

void AfterFirstPaint::RunSoon() {
  if (posted_) return;
  posted_ = true;
  QMetaObject::invokeMethod(
      this, [this] { Run(); }, Qt::QueuedConnection);
}

void AfterFirstPaint::Run() {
  if (!work_) return;
  window_.removeEventFilter(this);
  if (QWindow* surface = window_.windowHandle()) surface->removeEventFilter(this);
  std::function<void()> work = std::move(work_);
  work_ = nullptr;
  work();
}

}  // namespace zeilade
