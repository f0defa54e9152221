// The verdict under the board: whether the position can still be won, the
// way back to the last winnable position, and the solution's next move.
#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>

#include "app/main_window.h"
#include "app/selection/selection_controller.h"
#include "app/settings.h"
#include "app/shown_key.h"
#include "app/statistics_recorder.h"
#include "app/verdict_line.h"
#include "hints/solver_run.h"
#include "model/ports.h"
#include "platform/dialogs.h"
#include "worker/held_worker.h"
#include "worker/thread_worker.h"

namespace zeilade {

void MainWindow::BuildVerdictLine() {
  Worker* worker = desktop_.verdictWorker;
  if (!worker) {
    if (desktop_.pump) {
      verdictWorker_ = std::make_unique<HeldWorker>();
    } else {
      // A worker of its own, so a search never waits for the solver run's.
      verdictWorker_ = std::make_unique<ThreadWorker>([this](Worker::Call call) {
        QMetaObject::invokeMethod(
            this, [this, call = std::move(call)] { Run(call); }, Qt::QueuedConnection);
      });
    }
    worker = verdictWorker_.get();
  }
  verdictLine_ = std::make_unique<VerdictLine>(
      *this, *session_, *worker,
      desktop_.verdictOptions ? *desktop_.verdictOptions : VerdictOptions{});
  verdictLine_->watch().OnRefused = [this] { desktop_.dialogs->Beep(); };
  // A position proven lost makes the game under way a lost one in the
  // statistics, unless the player still wins it.
  verdictLine_->watch().OnChange =
      [this, show = std::move(verdictLine_->watch().OnChange)](const Verdict& verdict) {
        show(verdict);
        if (verdict.kind == VerdictKind::Lost) statisticsRecorder_->OnPositionLost();
      };
  verdictLine_->SetShown(desktop_.settings->showVerdict());
  selection_->onRefusedMove = [this] { verdictLine_->watch().NoteRefusedMove(); };
  // The menu's solver run has the machine to itself; the verdict looks at the
  // game it leaves.
  solverRun_->OnEnded = [this](RunEnd end) {
    if (end == RunEnd::Solved || end == RunEnd::GaveUp) verdictLine_->watch().SetPaused(false);
  };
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
  if (SolverOn()) return;
  rulesText_->hide();
  if (verdictLine_->watch().PlaySolutionMove() == VerdictWatch::Answer::Refused)
    desktop_.dialogs->Beep();
}

void MainWindow::BackToLastWinnable() {
  if (SolverOn()) return;
  rulesText_->hide();
  if (verdictLine_->watch().TakeBackToLastWinnable() == VerdictWatch::Answer::Refused)
    desktop_.dialogs->Beep();
}

void MainWindow::ToggleVerdict() {
  const bool on = MenuItem("showVerdict")->isChecked();
  desktop_.settings->SetShowVerdict(on);
  verdictLine_->SetShown(on);
}

}  // namespace zeilade
