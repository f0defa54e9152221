// The game's commands as the menus and keys give them: each is handed to
// the game, and the window shows what it did as the session's observer and
// from the notices.
#include <QDate>
#include <QPlainTextEdit>

#include "app/main_window.h"
#include "app/texts.h"
#include "platform/dialogs.h"

namespace zeilade {

void MainWindow::UndoMove() {
  Do({.kind = CommandKind::Undo});
}
void MainWindow::RedoMove() {
  Do({.kind = CommandKind::Redo});
}
void MainWindow::PlayHint() {
  Do({.kind = CommandKind::Hint});
}
void MainWindow::RunSolver() {
  Do({.kind = CommandKind::RunSolver});
}
void MainWindow::RestartGame() {
  Do({.kind = CommandKind::Restart});
}
void MainWindow::NewGame() {
  Do({.kind = CommandKind::NewGame});
}
void MainWindow::SaveRecord() {
  Do({.kind = CommandKind::Save});
}
void MainWindow::OpenRecord() {
  if (!play_->Accepts(CommandKind::OpenFile)) return;
  // The dialog is the window's; the game takes what it chose.
  std::optional<std::string> path =
      desktop_.dialogs->ChooseFileToOpen(texts::RecordFilesFilterName().toStdString(),
                                         kRecordFilePattern, recordFile().DialogFolder());
  Do({.kind = CommandKind::OpenFile, .path = std::move(path)});
}
void MainWindow::OpenRecordFile(const std::string& path) {
  Do({.kind = CommandKind::OpenPath, .path = path});
}

void MainWindow::DealDailyGame() {
  const QDate today = QDate::currentDate();
  Do({.kind = CommandKind::DailyGame, .date = {today.year(), today.month(), today.day()}});
}

}  // namespace zeilade
