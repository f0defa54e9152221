#pragma once

#include "verdict/verdict_watch.h"

class QLabel;
class QMainWindow;

namespace zeilade {

// The status line under the board that says whether the position on screen
// can still be won: a label in the window's status bar (so a screen reader
// reads it), showing what the game's VerdictWatch tells.
class VerdictLine {
 public:
  VerdictLine(QMainWindow& window, VerdictWatch& watch);
  VerdictLine(const VerdictLine&) = delete;
  VerdictLine& operator=(const VerdictLine&) = delete;

  // Shows the line and searches, or hides it and searches nothing.
  void SetShown(bool on);
  // The verdict in words.
  void Show(const Verdict& verdict);
  // Says the last verdict again in the program's language, at once.
  void Retranslate();
  VerdictWatch& watch() { return watch_; }
  QLabel* label() const { return label_; }

 private:
  VerdictWatch& watch_;
  QLabel* label_ = nullptr;
  Verdict shown_;
};

}  // namespace zeilade
