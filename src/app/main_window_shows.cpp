// The window as the session's observer and the game's listener: the card's
// flight, the caption, and the sounds, boxes and lines of the notices.
#include <QAction>
#include <QMenuBar>
#include <QPlainTextEdit>

#include "app/board_accessible.h"
#include "app/main_window.h"
#include "app/moves_and_time_line.h"
#include "app/statistics_texts.h"
#include "app/texts.h"
#include "app/verdict_line.h"
#include "platform/dialogs.h"
#include "view/board_view.h"

namespace zeilade {

void MainWindow::OnDealt(const DealResult& deal) {
  ShowCaption([number = deal.gameNumber] { return texts::CaptionAfterDeal(number); });
  view_->ResetView();
  view_->PaintBoard();
  RefreshMovesAndTime();
  setWindowTitle(texts::WindowTitle(play_->dailyDate()));
}

void MainWindow::OnMoveMade(const MoveResult& move) {
  FlyCard(move.move);
  ShowCaption([game = move.gameNumber, number = move.number, progress = move.progressBefore] {
    return texts::CaptionAfterMove(game, number, progress);
  });
  RefreshMovesAndTime();
}

void MainWindow::OnUndone(const StepResult& step) {
  FlyCard(step.move);
  ShowCaption([game = step.gameNumber, cursor = step.cursor, progress = step.progress] {
    return texts::CaptionAfterUndo(game, cursor, progress);
  });
  RefreshMovesAndTime();
}

void MainWindow::OnRedone(const StepResult& step) {
  FlyCard(step.move);
  RefreshMovesAndTime();
}

void MainWindow::RefreshMovesAndTime() {
  // The line is made after the first deal.
  if (movesAndTime_) movesAndTime_->Refresh();
}

void MainWindow::Show(const Notice& notice) {
  switch (notice.kind) {
    case NoticeKind::CloseOverlay:
      HideRules();
      break;
    case NoticeKind::CloseNumberPanel:
      CloseGameNumberPanel();
      break;
    case NoticeKind::Beep:
      desktop_.dialogs->Beep();
      break;
    case NoticeKind::NoMoveLeft:
      desktop_.dialogs->Notify(texts::NoMoveLeft().toStdString());
      break;
    case NoticeKind::Finished:
      desktop_.dialogs->Notify(texts::Finished().toStdString());
      break;
    case NoticeKind::SolverRunClosing:
      desktop_.dialogs->Notify(texts::SolverRunClosing(notice.closing.solved, notice.closing.best,
                                                       notice.closing.average)
                                   .toStdString());
      break;
    case NoticeKind::Statistics:
      if (notice.statistics) ShowStatusNotice(texts::StatisticsNoticeText(*notice.statistics));
      break;
    case NoticeKind::SavedInFallback:
      desktop_.dialogs->Notify(texts::RecordSavedInFallback(notice.fallback.workingFolder,
                                                            notice.fallback.systemError,
                                                            notice.fallback.savedPath)
                                   .toStdString());
      break;
  }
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
