// The verdict under the board: whether the position can still be won, the
// way back to the last winnable position, and the solution's next move.
#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>

#include "app/main_window.h"
#include "app/settings.h"
#include "app/shown_key.h"
#include "app/verdict_line.h"

namespace zeilade {

void MainWindow::BuildVerdictLine() {
  verdictLine_ = std::make_unique<VerdictLine>(*this, play_->verdict());
  play_->onVerdict = [this](const Verdict& verdict) { verdictLine_->Show(verdict); };
  play_->WatchVerdict();
  verdictLine_->SetShown(desktop_.settings->showVerdict());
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
