#include "app/game_number_panel.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "app/texts.h"

namespace zeilade {

bool NumberField::event(QEvent* event) {
  // Ctrl+X quits the program even here; the field would take it as "cut".
  if (event->type() == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_X && key->modifiers() == Qt::ControlModifier) {
      event->ignore();
      return true;
    }
  }
  return QLineEdit::event(event);
}

void NumberField::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (onSpecialKey && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
    onSpecialKey(13);
    return;
  }
  if (onSpecialKey && key == Qt::Key_Escape) {
    onSpecialKey(27);
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void GameNumberPanel::keyPressEvent(QKeyEvent* event) {
  event->accept();
}

namespace {

constexpr int kFrameInset = 2;      // from the panel's edge to the frame
constexpr int kCaptionLeft = 10;    // from the panel's edge to the caption's box
constexpr int kCaptionPadding = 3;  // frame-free room either side of the caption

}  // namespace

void GameNumberPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QFontMetrics metrics(font());
  // The frame's top line runs through the middle of the caption.
  const int frameTop = metrics.height() / 2;
  const QRect frame(kFrameInset, frameTop, width() - 2 * kFrameInset - 1,
                    height() - frameTop - kFrameInset - 1);
  // Etched: a grey line with a white one just inside and below it.
  painter.setPen(QColor(128, 128, 128));
  painter.drawRect(frame.adjusted(0, 0, -1, -1));
  painter.setPen(Qt::white);
  painter.drawRect(frame.adjusted(1, 1, 0, 0));
  const QString caption = title();
  const QRect captionBox(kCaptionLeft, 0, metrics.horizontalAdvance(caption) + 2 * kCaptionPadding,
                         metrics.height());
  painter.fillRect(captionBox, palette().color(QPalette::Window));
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(captionBox, Qt::AlignCenter, caption);
}

void GameNumberPanel::Retranslate() {
  setTitle(texts::NumberPanelTitle());
  numberLabel->setText(texts::NumberPanelLabel());
  cancelButton->setText(texts::CancelButton());
  okButton->setText(texts::OkButton());
  update();  // the caption is painted by the panel itself
}

GameNumberPanel::GameNumberPanel(QWidget* parent)
    : QGroupBox(parent),
      numberLabel(new QLabel(this)),
      numberField(new NumberField(QStringLiteral("numberField"), this)),
      cancelButton(new QPushButton(this)),
      okButton(new QPushButton(this)) {
  Retranslate();
  setObjectName(QStringLiteral("gameNumberPanel"));
  numberLabel->setObjectName(QStringLiteral("numberLabel"));
  numberField->setObjectName(QStringLiteral("numberField"));
  cancelButton->setObjectName(QStringLiteral("cancelButton"));
  okButton->setObjectName(QStringLiteral("okButton"));

  setGeometry(154, 94, 334, 231);
  numberLabel->setGeometry(50, 60, 180, 24);
  numberField->setGeometry(50, 90, 151, 28);
  cancelButton->setGeometry(40, 160, 111, 41);
  okButton->setGeometry(170, 160, 111, 41);
  setAutoFillBackground(true);
  QPalette silver = palette();
  silver.setColor(QPalette::Window, QColor(192, 192, 192));
  setPalette(silver);
  // Presses on the panel never reach the window beside the board, where a
  // right press would take a move back.
  setAttribute(Qt::WA_NoMousePropagation);
  setTabOrder(numberField, cancelButton);
  setTabOrder(cancelButton, okButton);
  hide();
}

}  // namespace zeilade
