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

}  // namespace

StatisticsNoticeBar::StatisticsNoticeBar(QWidget* parent)
    : QWidget(parent), label_(new QLabel(this)), okButton_(new QPushButton(this)) {
  setObjectName(QStringLiteral("statisticsNotice"));
  label_->setObjectName(QStringLiteral("statisticsNoticeText"));
  label_->setWordWrap(true);
  label_->setTextFormat(Qt::PlainText);
  label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  okButton_->setObjectName(QStringLiteral("statisticsNoticeOk"));
  okButton_->setText(texts::OkButton());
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
  if (lines_.contains(text)) return;
  lines_ << text;
  while (lines_.size() > kMostLines) lines_.removeFirst();
  label_->setText(lines_.join(QLatin1Char('\n')));
  label_->setAccessibleName(label_->text());
  show();
  Fit();
}

QString StatisticsNoticeBar::text() const {
  return isVisible() ? label_->text() : QString();
}

int StatisticsNoticeBar::HeightFor(int width) const {
  const int textWidth = width - okButton_->sizeHint().width() - 6;
  return std::max(label_->heightForWidth(std::max(textWidth, 1)), okButton_->sizeHint().height());
}

void StatisticsNoticeBar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (event->size().width() != event->oldSize().width()) Fit();
}

void StatisticsNoticeBar::Fit() {
  const int height = HeightFor(width());
  if (height == minimumHeight()) return;
  setMinimumHeight(height);
  if (onHeightChange) onHeightChange();
}

void StatisticsNoticeBar::Dismiss() {
  lines_.clear();
  label_->clear();
  setMinimumHeight(0);
  hide();
  if (onHeightChange) onHeightChange();
}

}  // namespace zeilade
