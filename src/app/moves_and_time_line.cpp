/*
 * Keeps a status bar label in step with the game's PlayTime. Timer ticks and outside calls all end
 * in Refresh, which builds the text from the parts switched on. The timer first starts in
 * SetShown, so nothing ticks before that call.
 */
#include "app/moves_and_time_line.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QTimer>

#include "app/texts.h"
#include "play/play_time.h"

namespace zeilade {

MovesAndTimeLine::MovesAndTimeLine(QMainWindow& window, const PlayTime& time)
    : QObject(&window), time_(time) {
  label_ = new QLabel(window.statusBar());
  label_->setObjectName(QStringLiteral("movesAndTime"));
  window.statusBar()->addPermanentWidget(label_);
  timer_ = new QTimer(this);
  timer_->setInterval(500);
  connect(timer_, &QTimer::timeout, this, [this] { Refresh(); });
  Refresh();
}

void MovesAndTimeLine::SetShown(bool moves, bool time) {
  moves_ = moves;
  clock_ = time;
  label_->setVisible(moves || time);
  if (moves || time)
    timer_->start();
  else
    timer_->stop();
  // Shows the new choice at once instead of at the next tick.
  Refresh();
}

void MovesAndTimeLine::Refresh() {
  const QString text =
      texts::MovesAndTime(moves_ ? std::optional<int>(time_.MovesOnBoard()) : std::nullopt,
                          clock_ ? std::optional<std::int64_t>(time_.Seconds()) : std::nullopt);
  // Most ticks within a second change nothing, so the label is left alone.
  if (text == label_->text()) return;
  label_->setText(text);
  label_->setAccessibleName(text);
}

}  // namespace zeilade
