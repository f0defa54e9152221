#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace zeilade {

// Runs `work` once, from the event loop, right after the window was first
// painted on the screen; or `latestMilliseconds` after it was made, should
// it never be shown or painted. What the first sight of the window does
// not need waits for it, so that sight comes sooner. Goes with the window.
class AfterFirstPaint final : public QObject {
 public:
  AfterFirstPaint(QWidget& window, std::function<void()> work, int latestMilliseconds = 1000);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void RunSoon();
  void Run();

  QWidget& window_;
  std::function<void()> work_;
  bool posted_ = false;
};

}  // namespace zeilade
