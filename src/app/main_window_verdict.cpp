// The verdict under the board: whether the position can still be won, the
// way back to the last winnable position, and the solution's next move.
#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <utility>

#include "app/main_window.h"
#include "app/moves_and_time_line.h"
#include "app/settings.h"
#include "app/shown_key.h"
#include "app/verdict_line.h"

namespace zeilade {

void MainWindow::BuildVerdictLine() {
  verdictLine_ = std::make_unique<VerdictLine>(*this, play_->verdict());
  play_->onVerdict = [this](const Verdict& verdict) { verdictLine_->Show(verdict); };
  play_->WatchVerdict();
  verdictLine_->SetShown(desktop_.settings->showVerdict());
  movesAndTime_ = new MovesAndTimeLine(*this, play_->playTime());
  movesAndTime_->SetShown(desktop_.settings->showMoves(), desktop_.settings->showPlayTime());
}

void MainWindow::AddVerdictMenu() {
  // The menu shows the keys, which stay the window's typed keys (each ends a
  // running solver first, as every key does).
  ShowKeyOfEntry(*AddItem(helpMenu_, "backToWinnable", &MainWindow::BackToLastWinnable),
                 QKeySequence(Qt::Key_Backspace));
  ShowKeyOfEntry(*AddItem(helpMenu_, "solutionMove", &MainWindow::PlaySolutionMove),
                 QKeySequence(Qt::Key_L));
  QAction* show = AddItem(optionsMenu_, "showVerdict", &MainWindow::ToggleVerdict);
  show->setCheckable(true);
  show->setChecked(desktop_.settings->showVerdict());
  for (const auto& [name, on] : {std::pair{"showMoves", desktop_.settings->showMoves()},
                                 std::pair{"showPlayTime", desktop_.settings->showPlayTime()}}) {
    QAction* item = AddItem(optionsMenu_, name, &MainWindow::ToggleMovesAndTime);
    item->setCheckable(true);
    item->setChecked(on);
  }
}

void MainWindow::ToggleMovesAndTime() {
  const bool moves = MenuItem("showMoves")->isChecked();
  const bool time = MenuItem("showPlayTime")->isChecked();
  desktop_.settings->SetShowMoves(moves);
  desktop_.settings->SetShowPlayTime(time);
  movesAndTime_->SetShown(moves, time);
}

void MainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange) play_->playTime().SetPaused(isMinimized());
  QMainWindow::changeEvent(event);
}

void MainWindow::PlaySolutionMove() {
  Do({.kind = CommandKind::SolutionMove});
}

void MainWindow::BackToLastWinnable() {
  Do({.kind = CommandKind::BackToWinnable});
}

void MainWindow::ToggleVerdict() {
  const bool on = MenuItem("showVerdict")->isChecked();
  desktop_.settings->SetShowVerdict(on);
  verdictLine_->SetShown(on);
}

}  // namespace zeilade
