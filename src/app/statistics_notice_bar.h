#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

namespace zeilade {

// What the statistics tell the player, in the status bar beside the
// verdict line: the whole text, wrapped over as many lines as it takes, and
// kept until the player confirms it with "OK". A permanent part of the bar,
// so neither the menus' status tips nor the verdict line take it away.
class StatisticsNoticeBar : public QWidget {
  Q_OBJECT

 public:
  explicit StatisticsNoticeBar(QWidget* parent);

  // Adds a notice below those not yet confirmed (the oldest go first when
  // there are too many) and shows the bar.
  void Add(const QString& text);
  // Everything shown, one notice a line; empty when hidden.
  QString text() const;
  // The height the text takes at `width` pixels.
  int HeightFor(int width) const;
  // As tall as the text takes at the width the bar gives it, no taller.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  // Its height is its own (see HeightFor), not the layout's guess.
  bool hasHeightForWidth() const override { return false; }

  // Called when the bar shows, grows, shrinks or hides, so the window can
  // keep the board's size.
  std::function<void()> onHeightChange;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Fit();
  void Dismiss();

  QLabel* label_;
  QPushButton* okButton_;
  QStringList lines_;
};

}  // namespace zeilade
