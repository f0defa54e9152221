#pragma once

#include <memory>

#include "verdict/verdict_watch.h"

class QLabel;
class QMainWindow;

namespace zeilade {

class GameSession;
class Worker;

// The status line under the board that says whether the position on screen
// can still be won: a label in the window's status bar (so a screen reader
// reads it), fed by a VerdictWatch on the session.
class VerdictLine {
 public:
  VerdictLine(QMainWindow& window, GameSession& session, Worker& worker, VerdictOptions options);
  ~VerdictLine();
  VerdictLine(const VerdictLine&) = delete;
  VerdictLine& operator=(const VerdictLine&) = delete;

  // Shows the line and searches, or hides it and searches nothing.
  void SetShown(bool on);
  // Says the last verdict again in the program's language, at once.
  void Retranslate();
  VerdictWatch& watch() { return *watch_; }
  QLabel* label() const { return label_; }

 private:
  GameSession& session_;
  std::unique_ptr<VerdictWatch> watch_;
  QLabel* label_ = nullptr;
  Verdict shown_;
};

}  // namespace zeilade
