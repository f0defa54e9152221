// The game's commands as the menus and keys give them: each asks the
// session, and the window shows what it did as the session's observer.
#include <QAction>
#include <QPlainTextEdit>

#include "app/main_window.h"
#include "app/texts.h"
#include "app/verdict_line.h"
#include "hints/hint.h"
#include "hints/solver_run.h"
#include "model/ports.h"
#include "platform/dialogs.h"
#include "record/game_record_commands.h"
#include "view/board_view.h"

namespace zeilade {

void MainWindow::UndoMove() {
  if (SolverOn()) return;
  session_->Undo();
}
void MainWindow::RedoMove() {
  if (SolverOn()) return;
  rulesText_->hide();
  // The flying card's target must land before the next card can leave.
  if (FlightRunning()) return;
  session_->Redo();
}
void MainWindow::PlayHint() {
  if (SolverOn()) return;
  rulesText_->hide();
  const HintResult hint = zeilade::PlayHint(*session_);
  if (hint.outcome == HintOutcome::NoMove) {
    desktop_.dialogs->Beep();
    desktop_.dialogs->Notify(texts::NoMoveLeft().toStdString());
  }
  if (hint.outcome == HintOutcome::RecordFull) verdictLine_->watch().NoteRefusedMove();
}
void MainWindow::RunSolver() {
  if (!SolverOn()) verdictLine_->watch().SetPaused(true);
  solverRun_->Run();
}
void MainWindow::RestartGame() {
  if (SolverOn()) return;
  session_->Restart();
}
void MainWindow::NewGame() {
  if (SolverOn()) return;
  session_->NewGame();
}
void MainWindow::SaveRecord() {
  recordFile_->SaveRecord();
}
void MainWindow::OpenRecord() {
  if (SolverOn()) return;
  recordFile_->OpenRecord(texts::RecordFilesFilterName().toStdString());
}
void MainWindow::OpenRecordFile(const std::string& path) {
  if (SolverOn()) return;
  Run([&] { recordFile_->OpenRecordFile(path); });
}

}  // namespace zeilade
