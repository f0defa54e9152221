// The window's part of the player's statistics: the recorder fed by the
// session, the "Statistik" dialog and the one-time notice.
#include <QPlainTextEdit>
#include <QStatusBar>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/statistics_dialog.h"
#include "app/statistics_texts.h"
#include "app/texts.h"
#include "platform/dialogs.h"
#include "stats/statistics_keeper.h"
#include "stats/statistics_location.h"

namespace zeilade {
namespace {

// How long a notice stays in the status bar.
constexpr int kNoticeMilliseconds = 15000;

std::vector<std::string> Lines(const QString& text) {
  std::vector<std::string> lines;
  for (const QString& line : text.split(QLatin1Char('\n'))) lines.push_back(line.toStdString());
  return lines;
}

}  // namespace

void MainWindow::KeepStatistics() {
  statistics_ = std::make_unique<stats::StatisticsKeeper>(
      desktop_.statisticsFolder.empty() ? stats::StatisticsFolderFromEnvironment()
                                        : desktop_.statisticsFolder);
}

void MainWindow::ShowStatistics() {
  rulesText_->hide();
  const std::optional<stats::StatisticsOverview> overview = statistics_->Overview();
  if (const auto notice = statistics_->TakeNotice())
    ShowStatusNotice(texts::StatisticsNoticeText(*notice));
  if (!overview) {
    desktop_.dialogs->Notify(texts::StatisticsNotKept().toStdString());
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
    dialog->ShowOverview(statistics_->Overview().value_or(stats::StatisticsOverview{}));
    if (const auto notice = statistics_->TakeNotice())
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
  if (!findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly)) {
    statusBar();
    resize(width(), height() + statusBar()->sizeHint().height());
  }
  statusBar()->showMessage(text, kNoticeMilliseconds);
}

}  // namespace zeilade
