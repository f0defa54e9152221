// The window's part of the player's statistics: the recorder fed by the
// session, the "Statistik" dialog and the notices.
#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/statistics_dialog.h"
#include "app/statistics_notice_bar.h"
#include "app/statistics_texts.h"
#include "app/texts.h"
#include "platform/dialogs.h"
#include "stats/statistics_keeper.h"
#include "stats/statistics_location.h"

namespace zeilade {
namespace {

// Empty parts are kept, so blank lines survive: "a\n\nb" gives "a", "" and "b".
std::vector<std::string> Lines(const QString& text) {
  std::vector<std::string> lines;
  for (const QString& line : text.split(QLatin1Char('\n'))) lines.push_back(line.toStdString());
  return lines;
}

}  // namespace

void MainWindow::KeepStatistics() {
  // The real window writes on the keeper's thread, so a file held by
  // another program or a slow disk never stops it, and opens the file only
  // once it has been seen; a test pumping its own events writes at once,
  // to read the file right after.
  statistics_ = std::make_unique<stats::StatisticsKeeper>(
      desktop_.statisticsFolder.empty() ? stats::StatisticsFolderFromEnvironment()
                                        : desktop_.statisticsFolder,
      desktop_.pump ? stats::KeeperThread::Caller : stats::KeeperThread::OwnOnOpen);
  // A notice that comes up on the keeper's thread is shown from the
  // window's own; the posted call goes with the window.
  statistics_->SetNoticeListener([this] {
    QMetaObject::invokeMethod(
        this,
        [this] {
          while (const auto notice = statistics_->TakeNotice())
            ShowStatusNotice(texts::StatisticsNoticeText(*notice));
        },
        Qt::QueuedConnection);
  });
}

void MainWindow::ShowStatistics() {
  HideRules();
  const std::optional<stats::StatisticsOverview> overview = statistics_->Overview();
  while (const auto notice = statistics_->TakeNotice())
    ShowStatusNotice(texts::StatisticsNoticeText(*notice));
  if (!overview) {
    // A file that cannot be read now is told by its notice.
    if (!statistics_->Active()) desktop_.dialogs->Notify(texts::StatisticsNotKept().toStdString());
    return;
  }
  auto* dialog = new StatisticsDialog(*overview, {}, this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &StatisticsDialog::openGameRequested, this,
          [this](quint16 number, const QString& record) {
            Run([&] { OpenGameFromStatistics(number, record); });
          });
  connect(dialog, &StatisticsDialog::resetRequested, this, [this, dialog] {
    statistics_->Reset();
    // The reset may wait on the keeper's thread; what it leaves is known.
    dialog->ShowOverview(stats::StatisticsOverview{});
    while (const auto notice = statistics_->TakeNotice())
      ShowStatusNotice(texts::StatisticsNoticeText(*notice));
  });
  dialog->open();
}

void MainWindow::OpenGameFromStatistics(quint16 number, const QString& record) {
  if (!play_->Accepts(CommandKind::OpenStatisticsGame)) return;
  activateWindow();
  setFocus();
  Apply(play_->Do({.kind = CommandKind::OpenStatisticsGame,
                   .number = number,
                   .lines = record.isEmpty() ? std::vector<std::string>{} : Lines(record)}));
}

void MainWindow::ShowStatusNotice(const QString& text) {
  auto* notice = statusBar()->findChild<StatisticsNoticeBar*>();
  if (!notice) {
    notice = new StatisticsNoticeBar(statusBar());
    statusBar()->addPermanentWidget(notice, 2);
    // The window grows and shrinks with the notice, so the board keeps its size.
    notice->onHeightChange = [this, notice] {
      // The bar takes a new height for its row only when a widget is
      // added: the notice is added afresh.
      const bool shown = !notice->isHidden();
      statusBar()->removeWidget(notice);
      statusBar()->addPermanentWidget(notice, 2);
      notice->setVisible(shown);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
      layout()->activate();
      const int lost = notice->property("clientHeight").toInt() - centralWidget()->height();
      if (lost != 0 && !isMaximized() && !isFullScreen()) resize(width(), height() + lost);
    };
  }
  // The board's height before the notice, kept while it shows.
  if (notice->isHidden()) notice->setProperty("clientHeight", centralWidget()->height());
  notice->Add(text);
}

}  // namespace zeilade
