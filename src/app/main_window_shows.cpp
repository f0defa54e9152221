// The window as the session's first observer: the card's flight, the
// caption and the boxes that each change of the game shows.
#include <QAction>
#include <QMenuBar>
#include <QPlainTextEdit>

#include "app/board_accessible.h"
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

void MainWindow::OnDealt(const DealResult& deal) {
  ShowCaption([number = deal.gameNumber] { return texts::CaptionAfterDeal(number); });
  view_->ResetView();
  view_->PaintBoard();
}

void MainWindow::OnMoveMade(const MoveResult& move) {
  FlyCard(move.move);
  ShowCaption([game = move.gameNumber, number = move.number, progress = move.progressBefore] {
    return texts::CaptionAfterMove(game, number, progress);
  });
}

void MainWindow::OnUndone(const StepResult& step) {
  FlyCard(step.move);
  ShowCaption([game = step.gameNumber, cursor = step.cursor, progress = step.progress] {
    return texts::CaptionAfterUndo(game, cursor, progress);
  });
}

void MainWindow::OnRedone(const StepResult& step) {
  FlyCard(step.move);
}

void MainWindow::OnFinished(const MoveResult&) {
  desktop_.dialogs->Beep();
  desktop_.dialogs->Notify(texts::Finished().toStdString());
}

void MainWindow::FlyCard(Move move) {
  view_->LiftCard(move.from.col, move.from.row);
  view_->PaintGap(move.from.col, move.from.row);
  view_->LaunchCard(move.to.col, move.to.row);
}

bool MainWindow::FlightRunning() const {
  return view_->FlightRunning();
}

void MainWindow::ShowCaption(std::function<QString()> text) {
  captionText_ = std::move(text);
  caption_ = captionText_();
  // Every new text lays the whole menu bar out again, which costs far more
  // than the move itself; a solver attempt makes hundreds of moves without
  // a turn of the event loop, so the bar takes only the last text of a turn.
  if (captionPending_) return;
  captionPending_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        captionPending_ = false;
        statusItem_->setText(caption_);
        AnnounceCaption(menuBar(), statusItem_);
      },
      Qt::QueuedConnection);
}

}  // namespace zeilade
