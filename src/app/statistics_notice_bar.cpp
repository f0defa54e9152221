/*
 * Collects notices in lines_ and shows them in one wrapped label until the button clears them all.
 * Height is managed by hand: Add and a change of width lead to Fit, which sets the minimum height
 * that sizeHint reports, and the owner hears of it through onHeightChange.
 */
#include "app/statistics_notice_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>

#include "app/texts.h"

namespace zeilade {
namespace {

// Notices not yet confirmed; an older one gives way to a new one.
constexpr int kMostLines = 4;

// The text with places to wrap inside long names: after every "/" and
// every 24 characters without a blank, so a long path is never cut off.
QString Wrappable(const QString& text) {
  // The added character is a zero-width space: invisible, but a place to break. An unbroken name
  // of 50 letters gets one after the 24th and one after the 48th.
  QString wrappable;
  int run = 0;
  for (const QChar c : text) {
    wrappable += c;
    run = c.isSpace() ? 0 : run + 1;
    if (c == QLatin1Char('/') || run >= 24) {
      wrappable += QChar(0x200B);
      run = 0;
    }
  }
  return wrappable;
}

}  // namespace

StatisticsNoticeBar::StatisticsNoticeBar(QWidget* parent)
    : QWidget(parent), label_(new QLabel(this)), okButton_(new QPushButton(this)) {
  setObjectName(QStringLiteral("statisticsNotice"));
  label_->setObjectName(QStringLiteral("statisticsNoticeText"));
  label_->setWordWrap(true);
  // Plain text keeps a "<" or "&" in a path from being read as markup.
  label_->setTextFormat(Qt::PlainText);
  label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // The label's wish for width is ignored, so a long notice wraps instead of widening the window.
  label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  okButton_->setObjectName(QStringLiteral("statisticsNoticeOk"));
  okButton_->setText(texts::OkButton());
  // A click on the button leaves the keyboard focus where it was.
  okButton_->setFocusPolicy(Qt::NoFocus);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(label_, 1);
  layout->addWidget(okButton_, 0, Qt::AlignTop);
  connect(okButton_, &QPushButton::clicked, this, [this] { Dismiss(); });
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  hide();
}

void StatisticsNoticeBar::Add(const QString& text) {
  // A repeated notice neither appears twice nor moves down.
  if (lines_.contains(text)) return;
  lines_ << text;
  while (lines_.size() > kMostLines) lines_.removeFirst();
  label_->setText(Wrappable(lines_.join(QLatin1Char('\n'))));
  // Holds the notices without the added break characters; text() returns this version.
  label_->setAccessibleName(lines_.join(QLatin1Char('\n')));
  show();
  Fit();
}

QString StatisticsNoticeBar::text() const {
  return isVisible() ? label_->accessibleName() : QString();
}

QSize StatisticsNoticeBar::sizeHint() const {
  return {okButton_->sizeHint().width() * 4, std::max(minimumHeight(), minimumSizeHint().height())};
}

QSize StatisticsNoticeBar::minimumSizeHint() const {
  return okButton_->sizeHint();
}

int StatisticsNoticeBar::HeightFor(int width) const {
  const int textWidth = width - okButton_->sizeHint().width() - 6;
  return std::max(label_->heightForWidth(std::max(textWidth, 1)), okButton_->sizeHint().height());
}

void StatisticsNoticeBar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Fit itself changes the height, so only a new width calls for measuring again.
  if (event->size().width() != event->oldSize().width()) Fit();
}

void StatisticsNoticeBar::Fit() {
  const int height = HeightFor(width());
  if (height == minimumHeight()) return;
  setMinimumHeight(height);
  // Told once the bar's own layout is done: the change may come from inside it.
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (onHeightChange) onHeightChange();
      },
      Qt::QueuedConnection);
}

void StatisticsNoticeBar::Dismiss() {
  lines_.clear();
  label_->clear();
  label_->setAccessibleName(QString());
  // Back to zero, so the next Add finds a different height in Fit and reports it.
  setMinimumHeight(0);
  hide();
  if (onHeightChange) onHeightChange();
}

}  // namespace zeilade
