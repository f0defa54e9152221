#pragma once

#include <QGroupBox>
#include <QLineEdit>
#include <functional>

class QLabel;
class QPushButton;

namespace zeilade {

// The one-line field of the game-number panel: Enter and Esc go to the
// window's handler, everything else is ordinary editing.
class NumberField final : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;
  std::function<void(int character)> onSpecialKey;  // 13 Enter, 27 Esc

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

// "Spiel wählen": the framed panel in which the player types a game number.
// It is not modal; the board and the menu stay usable while it is shown. It
// draws its own etched frame with the caption inset on the top line, the
// look of a framed group whatever the desktop's style.
class GameNumberPanel final : public QGroupBox {
 public:
  explicit GameNumberPanel(QWidget* parent);
  // Sets every text again in the program's language.
  void Retranslate();

  QLabel* numberLabel;
  NumberField* numberField;
  QPushButton* cancelButton;  // "Abbrechen"
  QPushButton* okButton;      // "OK"

 protected:
  // Keys that no control of the panel takes stay in the panel, as they
  // would not reach the window's own key handler either.
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace zeilade
