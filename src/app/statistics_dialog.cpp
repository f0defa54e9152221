/*
 * Builds the statistics dialog and keeps its tables, labels and buttons in step with one overview
 * at a time. The constructor makes the widgets, wires them and ends in ShowOverview, which can be
 * called again later to replace the figures. ShowOverview keeps copies of the game rows in the
 * same order as the table rows, so a selected table row leads back to its game by index alone.
 * Opening and resetting leave the dialog as signals; nothing here changes the stored statistics.
 */
#include "app/statistics_dialog.h"

#include <QDate>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <string_view>

#include "app/statistics_texts.h"
#include "model/daily_deal.h"

namespace zeilade {
namespace {

// The length is passed along because a string_view need not end in a zero byte.
QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Counts from the Unix epoch and shows the player's local time. The pattern is fixed, so the order
// of day, month and year does not change with the desktop's locale.
QString WhenEnded(stats::Seconds seconds) {
  return QLocale(QLocale::German)
      .toString(QDateTime::fromSecsSinceEpoch(seconds), QStringLiteral("dd.MM.yyyy HH:mm"));
}

// The default question when the caller gives none. "No" is the default button, so pressing Enter
// at once keeps the statistics, and closing the box without an answer counts as no too.
bool AskWithQuestionBox(QWidget* parent, const QString& question) {
  return QMessageBox::question(parent, StatisticsDialog::tr("Statistik"), question,
                               QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

// Starts with no rows; FillTable adds them. Cells are read-only and a click takes the whole row,
// one at a time, because SelectedGame looks only at the row of the first selected item.
QTableWidget* MakeTable(const QString& name, const QStringList& columns, QWidget* parent) {
  auto* table = new QTableWidget(0, static_cast<int>(columns.size()), parent);
  table->setObjectName(name);
  table->setHorizontalHeaderLabels(columns);
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->horizontalHeader()->setStretchLastSection(true);
  table->setWordWrap(false);
  return table;
}

// Replaces the whole content. The old selection goes first, so that it does not pass to whatever
// game lands in the same row. A smaller row count deletes the surplus items, and setItem deletes
// the item it replaces, so the table owns everything made here.
void FillTable(QTableWidget* table, const std::vector<QStringList>& rows) {
  table->clearSelection();
  table->setRowCount(static_cast<int>(rows.size()));
  for (int row = 0; row < static_cast<int>(rows.size()); ++row)
    for (int column = 0; column < static_cast<int>(rows[row].size()); ++column)
      table->setItem(row, column, new QTableWidgetItem(rows[row][column]));
  table->resizeColumnsToContents();
}

}  // namespace

// An empty `confirm` is replaced here, so AskForReset can call confirm_ without testing it.
StatisticsDialog::StatisticsDialog(const stats::StatisticsOverview& overview, Confirm confirm,
                                   QWidget* parent)
    : QDialog(parent), confirm_(confirm ? std::move(confirm) : Confirm(AskWithQuestionBox)) {
  setObjectName(QStringLiteral("statisticsDialog"));
  setWindowTitle(tr("Statistik"));

  auto* totals = new QFormLayout;
  // Adds one line to the form and returns its value label, still empty. The name becomes the
  // label's object name, by which it can be found from outside; it is not shown.
  const auto addTotal = [&](const char* name, const QString& label) {
    auto* value = new QLabel(this);
    value->setObjectName(QString::fromLatin1(name));
    totals->addRow(label, value);
    return value;
  };
  played_ = addTotal("played", tr("Gespielt:"));
  won_ = addTotal("won", tr("Gewonnen:"));
  winShare_ = addTotal("winShare", tr("Quote:"));
  currentStreak_ = addTotal("currentStreak", tr("Siegesserie:"));
  longestStreak_ = addTotal("longestStreak", tr("Längste Siegesserie:"));
  meanMoves_ = addTotal("meanMoves", tr("Züge je Sieg im Mittel:"));
  using catalogue::HelpAndDayTotal;
  wonUnaided_ = addTotal("wonUnaided", texts::HelpAndDayLabel(HelpAndDayTotal::WonUnaided));
  fewestUnaided_ =
      addTotal("fewestUnaided", texts::HelpAndDayLabel(HelpAndDayTotal::FewestMovesUnaided));
  dayStreak_ = addTotal("dayStreak", texts::HelpAndDayLabel(HelpAndDayTotal::DayStreak));
  longestDayStreak_ =
      addTotal("longestDayStreak", texts::HelpAndDayLabel(HelpAndDayTotal::LongestDayStreak));

  // The order of the columns here must match the order of the strings ShowOverview puts into its
  // rows, for this table and the next; nothing else ties a heading to its value.
  bestWins_ =
      MakeTable(QStringLiteral("bestWins"), {tr("Nr."), tr("Züge"), tr("Gewonnen am")}, this);
  lastGames_ = MakeTable(QStringLiteral("lastGames"),
                         {tr("Nr."), tr("Quelle"), tr("Ergebnis"), tr("Züge"), tr("Ende")}, this);
  auto* bestBox = new QGroupBox(tr("Gewonnen mit den wenigsten Zügen"), this);
  (new QVBoxLayout(bestBox))->addWidget(bestWins_);
  auto* lastBox =
      new QGroupBox(tr("Die letzten %1 Spiele").arg(static_cast<int>(stats::kListedGames)), this);
  (new QVBoxLayout(lastBox))->addWidget(lastGames_);

  auto* buttons = new QDialogButtonBox(this);
  openGame_ = buttons->addButton(tr("Spiel öffnen"), QDialogButtonBox::ActionRole);
  openGame_->setObjectName(QStringLiteral("openGame"));
  QPushButton* reset =
      buttons->addButton(tr("Statistik zurücksetzen"), QDialogButtonBox::ResetRole);
  reset->setObjectName(QStringLiteral("resetStatistics"));
  QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
  close->setText(tr("Schließen"));
  close->setObjectName(QStringLiteral("closeStatistics"));

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(totals);
  layout->addWidget(bestBox);
  layout->addWidget(lastBox);
  layout->addWidget(buttons);

  // One game at a time: choosing in one list lets go of the other's.
  for (QTableWidget* table : {bestWins_, lastGames_}) {
    // Clearing the other table runs this same handler for that table. It finds no selected items
    // there, so it clears nothing in turn and the exchange ends after one step.
    QTableWidget* other = table == bestWins_ ? lastGames_ : bestWins_;
    connect(table, &QTableWidget::itemSelectionChanged, this, [this, table, other] {
      if (!table->selectedItems().isEmpty()) other->clearSelection();
      // Asks both lists, not just this one: when a choice in one table clears the other, the
      // cleared table's handler must not switch the button off.
      openGame_->setEnabled(SelectedGame() != nullptr);
    });
    connect(table, &QTableWidget::cellDoubleClicked, this, [this] { OpenSelectedGame(); });
  }
  // The button and a double click share one path, which does nothing when no game is selected.
  connect(openGame_, &QPushButton::clicked, this, [this] { OpenSelectedGame(); });
  connect(reset, &QPushButton::clicked, this, [this] { AskForReset(); });
  connect(close, &QPushButton::clicked, this, &QDialog::reject);

  // Needs the labels, tables and button made above. It also comes before the resize, since the
  // size hint depends on the label texts.
  ShowOverview(overview);
  resize(std::max(sizeHint().width(), 560), std::max(sizeHint().height(), 620));
}

// Takes over the rows before the tables are touched: clearing a selection in FillTable runs the
// selection handler, which looks at these vectors through SelectedGame.
void StatisticsDialog::ShowOverview(const stats::StatisticsOverview& overview) {
  FillTotals(overview);
  bestRows_ = overview.bestWins;
  lastRows_ = overview.lastGames;
  std::vector<QStringList> best;
  for (const stats::GameRow& row : bestRows_)
    best.push_back(
        {QString::number(row.number), QString::number(row.moves), WhenEnded(row.endedAt)});
  std::vector<QStringList> last;
  for (const stats::GameRow& row : lastRows_)
    last.push_back({QString::number(row.number), texts::GameSourceName(row.source),
                    texts::GameResultName(row.result), QString::number(row.moves),
                    WhenEnded(row.endedAt)});
  FillTable(bestWins_, best);
  FillTable(lastGames_, last);
  // No game is selected after a refill, whatever the handlers set on the way.
  openGame_->setEnabled(false);
}

// Numbers follow German conventions, with a decimal comma and dots between thousands. A figure
// that needs a win to exist shows a dash instead of a misleading zero.
void StatisticsDialog::FillTotals(const stats::StatisticsOverview& overview) {
  const stats::StatisticsSummary& summary = overview.summary;
  const stats::HelpAndDayTotals& helpAndDays = overview.helpAndDays;
  const QLocale german(QLocale::German);
  played_->setText(german.toString(static_cast<qlonglong>(summary.played)));
  won_->setText(german.toString(static_cast<qlonglong>(summary.won)));
  // The share is a fraction: 0.375 becomes 37.5 and is shown as "37,5 %".
  winShare_->setText(german.toString(100.0 * summary.WinShare(), 'f', 1) + QStringLiteral(" %"));
  currentStreak_->setText(german.toString(static_cast<qlonglong>(summary.currentStreak)));
  longestStreak_->setText(german.toString(static_cast<qlonglong>(summary.longestStreak)));
  meanMoves_->setText(summary.won > 0 ? german.toString(summary.meanMovesWon, 'f', 1)
                                      : QStringLiteral("–"));
  wonUnaided_->setText(german.toString(static_cast<qlonglong>(helpAndDays.wonUnaided)));
  fewestUnaided_->setText(helpAndDays.fewestMovesUnaided
                              ? german.toString(*helpAndDays.fewestMovesUnaided)
                              : QStringLiteral("–"));
  // The current day streak depends on the day it is looked at, so the local date is turned into a
  // day number at this call. The longest streak needs no date.
  const QDate today = QDate::currentDate();
  dayStreak_->setText(german.toString(static_cast<qlonglong>(
      helpAndDays.days.Current(DaysSince2000({today.year(), today.month(), today.day()})))));
  longestDayStreak_->setText(german.toString(static_cast<qlonglong>(helpAndDays.days.longest)));
}

// Points into bestRows_ or lastRows_, so the result holds only until the next ShowOverview; null
// when neither table has a selection. The handlers leave a selection in one table at most, so
// asking the best wins first hides no choice in the other.
const stats::GameRow* StatisticsDialog::SelectedGame() const {
  const auto selected = [](const QTableWidget* table,
                           const std::vector<stats::GameRow>& rows) -> const stats::GameRow* {
    const QList<QTableWidgetItem*> items = table->selectedItems();
    if (items.isEmpty()) return nullptr;
    const int row = items.front()->row();
    // Guards the index, because the handler can run while a table and its vector differ in length
    // during a refill.
    return row >= 0 && row < static_cast<int>(rows.size()) ? &rows[static_cast<std::size_t>(row)]
                                                           : nullptr;
  };
  if (const stats::GameRow* row = selected(bestWins_, bestRows_)) return row;
  return selected(lastGames_, lastRows_);
}

void StatisticsDialog::OpenSelectedGame() {
  const stats::GameRow* row = SelectedGame();
  if (!row) return;
  // Number and record are copied before the signal, since a receiver may call ShowOverview and so
  // replace the vector that `row` points into.
  const quint16 number = row->number;
  const QString record = row->result == stats::GameResult::Won ? Text(row->record) : QString();
  // The dialog closes first, so whatever the receiver shows does not appear behind it.
  accept();
  emit openGameRequested(number, record);
}

// The figures stay as they are even after a yes; they change when the receiver of the signal calls
// ShowOverview.
void StatisticsDialog::AskForReset() {
  if (confirm_(this, tr("Die ganze Statistik löschen? Das lässt sich nicht "
                        "rückgängig machen.")))
    emit resetRequested();
}

}  // namespace zeilade
