#pragma once

#include <QObject>

class QLabel;
class QMainWindow;
class QTimer;

namespace zeilade {

class PlayTime;

// The moves on the board and the time played, in the status bar below the
// board beside the verdict; each shown or hidden on its own. It reads the
// game's PlayTime every half second, so it follows undo and redo at once
// and the clock by the second.
class MovesAndTimeLine final : public QObject {
 public:
  MovesAndTimeLine(QMainWindow& window, const PlayTime& time);

  void SetShown(bool moves, bool time);
  // Made again from the game's figures (a move, a language switch).
  void Refresh();
  QLabel* label() const { return label_; }

 private:
  const PlayTime& time_;
  QLabel* label_ = nullptr;
  QTimer* timer_ = nullptr;
  bool moves_ = true;
  bool clock_ = true;
};

}  // namespace zeilade
