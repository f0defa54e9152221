/*
 * Feeds the statistics dialog hand-made overviews, with no store behind it, and reads back what it
 * shows through the object names of its child widgets. The fixture gives the dialog a question
 * callback whose answer a test sets beforehand, and spies on its two signals, so a test acts on a
 * widget and then counts questions and signals. The last test leaves the dialog aside and compares
 * the folder from the statistics library with the one Qt reports, changing the process environment
 * for that and putting it back afterwards.
 */
#include "app/statistics_dialog.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <cstdlib>
#include <optional>
#include <string>

#include "model/daily_deal.h"
#include "stats/statistics_location.h"

namespace zeilade {
namespace {

using stats::GameResult;
using stats::GameRow;

// Only a win gets a record, so a test can tell a game opened with its line from one opened by
// number alone.
GameRow Row(std::uint16_t number, GameResult result, int moves, stats::Seconds end) {
  GameRow row;
  row.number = number;
  row.source = stats::GameSource::Chosen;
  row.startedAt = end - 60;
  row.endedAt = end;
  row.result = result;
  row.moves = moves;
  if (result == GameResult::Won) row.record = "Nr. " + std::to_string(number) + "\n1.2 -> 1.1";
  return row;
}

stats::StatisticsOverview SomeGames() {
  stats::StatisticsOverview overview;
  // Chosen for the formatting: 1234 needs a thousands separator, 823 of 1234 is 66.69 percent and
  // shows as 66,7, and the mean of 151.25 rounds up to 151,3.
  overview.summary = {1234, 823, 4, 17, 151.25};
  overview.bestWins = {Row(1207, GameResult::Won, 98, 1'800'000'000),
                       Row(7, GameResult::Won, 101, 1'800'003'600)};
  overview.lastGames = {Row(9, GameResult::Unsolvable, 40, 1'800'007'200),
                        Row(7, GameResult::Won, 101, 1'800'003'600),
                        Row(3, GameResult::Abandoned, 2, 1'800'000'060)};
  return overview;
}

class Dialog : public ::testing::Test {
 protected:
  // The callback reads the answer when the question is asked, not when the dialog is built, so a
  // test can change it between two clicks.
  Dialog()
      : dialog_(SomeGames(),
                [this](QWidget*, const QString& question) {
                  questions_.push_back(question);
                  return answer_;
                }),
        opened_(&dialog_, &StatisticsDialog::openGameRequested),
        resets_(&dialog_, &StatisticsDialog::resetRequested) {}

  // The object names set in the dialog are the contract here: a name that no label carries gives a
  // null pointer and ends the test run.
  QString Label(const char* name) const {
    return dialog_.findChild<QLabel*>(QString::fromLatin1(name))->text();
  }
  QTableWidget* Table(const char* name) const {
    return dialog_.findChild<QTableWidget*>(QString::fromLatin1(name));
  }
  QPushButton* Button(const char* name) const {
    return dialog_.findChild<QPushButton*>(QString::fromLatin1(name));
  }
  static QStringList RowTexts(QTableWidget* table, int row) {
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column)
      texts << table->item(row, column)->text();
    return texts;
  }

  // The order of these members matters: the answer and the questions exist before the dialog whose
  // callback uses them, and the spies come after the dialog they watch and are destroyed before
  // it.
  bool answer_ = false;
  QStringList questions_;
  StatisticsDialog dialog_;
  QSignalSpy opened_;
  QSignalSpy resets_;
};

TEST_F(Dialog, ShowsTotalsStreaksAndBothLists) {
  EXPECT_EQ(dialog_.windowTitle(), "Statistik");
  EXPECT_EQ(Label("played"), "1.234");
  EXPECT_EQ(Label("won"), "823");
  EXPECT_EQ(Label("winShare"), "66,7 %");
  EXPECT_EQ(Label("currentStreak"), "4");
  EXPECT_EQ(Label("longestStreak"), "17");
  EXPECT_EQ(Label("meanMoves"), "151,3");

  // Built in local time, so the expected text moves with the time zone of the machine.
  const QString end = QDateTime::fromSecsSinceEpoch(1'800'007'200).toString("dd.MM.yyyy HH:mm");
  ASSERT_EQ(Table("lastGames")->rowCount(), 3);
  EXPECT_EQ(RowTexts(Table("lastGames"), 0),
            (QStringList{"9", "Auswahl", "nicht mehr lösbar", "40", end}));
  EXPECT_EQ(RowTexts(Table("lastGames"), 2).mid(0, 4),
            (QStringList{"3", "Auswahl", "aufgegeben", "2"}));
  ASSERT_EQ(Table("bestWins")->rowCount(), 2);
  EXPECT_EQ(RowTexts(Table("bestWins"), 0).mid(0, 2), (QStringList{"1207", "98"}));
}

TEST_F(Dialog, OpensTheChosenGameWithItsRecordOrByItsNumber) {
  // Nothing is selected at the start, so there is no game to open.
  EXPECT_FALSE(Button("openGame")->isEnabled());
  Table("bestWins")->selectRow(0);
  ASSERT_TRUE(Button("openGame")->isEnabled());
  QTest::mouseClick(Button("openGame"), Qt::LeftButton);
  ASSERT_EQ(opened_.count(), 1);
  EXPECT_EQ(opened_.at(0).at(0).value<quint16>(), 1207);
  EXPECT_EQ(opened_.at(0).at(1).toString(), "Nr. 1207\n1.2 -> 1.1");
  EXPECT_EQ(dialog_.result(), QDialog::Accepted);

  // A game not won has no line to replay: it is dealt by its number. Choosing
  // in one list lets go of the other, so the game opened is the one chosen.
  Table("bestWins")->selectRow(1);
  Table("lastGames")->selectRow(2);
  EXPECT_TRUE(Table("bestWins")->selectedItems().isEmpty());
  // Emitted by hand in place of a real double click; row 2 is game 3, which was abandoned and has
  // an empty record.
  emit Table("lastGames")->cellDoubleClicked(2, 0);
  ASSERT_EQ(opened_.count(), 2);
  EXPECT_EQ(opened_.at(1).at(0).value<quint16>(), 3);
  EXPECT_EQ(opened_.at(1).at(1).toString(), "");
}

TEST_F(Dialog, ResetAsksFirstAndShowsTheEmptyStatisticsAfter) {
  QTest::mouseClick(Button("resetStatistics"), Qt::LeftButton);
  // The answer is still no: the question was put, but no signal went out and the list kept its
  // three rows.
  EXPECT_EQ(questions_.size(), 1);
  EXPECT_EQ(resets_.count(), 0);
  EXPECT_EQ(Table("lastGames")->rowCount(), 3);

  answer_ = true;
  QTest::mouseClick(Button("resetStatistics"), Qt::LeftButton);
  EXPECT_EQ(questions_.size(), 2);
  EXPECT_EQ(resets_.count(), 1);
  EXPECT_TRUE(questions_.back().contains("löschen"));

  // A row is selected first, so the check at the end shows that the open button goes off when its
  // row disappears.
  Table("lastGames")->selectRow(0);
  dialog_.ShowOverview({});
  EXPECT_EQ(Label("played"), "0");
  EXPECT_EQ(Label("winShare"), "0,0 %");
  // With no wins there is no mean to show, hence a dash, while the share of wins is still shown as
  // zero.
  EXPECT_EQ(Label("meanMoves"), "–");
  EXPECT_EQ(Table("lastGames")->rowCount(), 0);
  EXPECT_EQ(Table("bestWins")->rowCount(), 0);
  EXPECT_FALSE(Button("openGame")->isEnabled());
}

// The wins without help and the days' runs: the current run is the last
// one while it reaches yesterday, and none once a day was missed.
TEST_F(Dialog, ShowsTheWinsWithoutHelpAndTheDaysRuns) {
  const QDate today = QDate::currentDate();
  // The dialog is given no date, so the days are set relative to the real current day.
  const std::int64_t day = DaysSince2000({today.year(), today.month(), today.day()});
  stats::StatisticsOverview overview = SomeGames();
  overview.helpAndDays.wonUnaided = 1207;
  overview.helpAndDays.fewestMovesUnaided = 99;
  // Longest run 9, last run 3, last won yesterday: the run of 3 still counts as current.
  overview.helpAndDays.days = {9, 3, day - 1};
  dialog_.ShowOverview(overview);
  EXPECT_EQ(Label("wonUnaided"), "1.207");
  EXPECT_EQ(Label("fewestUnaided"), "99");
  EXPECT_EQ(Label("dayStreak"), "3");
  EXPECT_EQ(Label("longestDayStreak"), "9");
  const auto* label = dialog_.findChild<QLabel*>(QStringLiteral("wonUnaided"));
  // The caption has no object name, so it is reached through the form, which has to stay the first
  // item of the dialog's layout.
  const auto* form = qobject_cast<QFormLayout*>(dialog_.layout()->itemAt(0)->layout());
  ASSERT_NE(form, nullptr);
  const auto* caption = qobject_cast<QLabel*>(form->labelForField(const_cast<QLabel*>(label)));
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->text(), "Ohne Hilfe gewonnen:");

  // One day further back, today and yesterday are both without a win, so the same last run of 3
  // now shows as 0.
  overview.helpAndDays.days.lastDay = day - 2;
  overview.helpAndDays.fewestMovesUnaided.reset();
  dialog_.ShowOverview(overview);
  EXPECT_EQ(Label("dayStreak"), "0");
  EXPECT_EQ(Label("fewestUnaided"), "–");
}

// The command-line program finds the file where the game's Qt puts it.
TEST(StatisticsFolder, IsQtsAppDataLocationOfTheGame) {
  // Qt builds the application's name into the data path, so the test has to run under the game's
  // name.
  const QString previousName = QCoreApplication::applicationName();
  QCoreApplication::setApplicationName("zeilade");
  // Copied into strings, because setenv may invalidate the pointer that getenv returned.
  const std::optional<std::string> previousData =
      std::getenv("XDG_DATA_HOME") ? std::optional<std::string>(std::getenv("XDG_DATA_HOME"))
                                   : std::nullopt;
  const std::optional<std::string> previousHome =
      std::getenv("HOME") ? std::optional<std::string>(std::getenv("HOME")) : std::nullopt;
  struct Case {
    const char* data;
    const char* home;
  };
  // An absolute folder, an unset, an empty and a relative one, and one with a trailing slash; what
  // Qt answers is the measure in each case.
  for (const Case c :
       {Case{"/tmp/daten", "/tmp/heim"}, Case{nullptr, "/tmp/heim"}, Case{"", "/tmp/heim"},
        Case{"relativ/daten", "/tmp/heim"}, Case{"/tmp/daten/", "/tmp/heim"}}) {
    SCOPED_TRACE(c.data ? c.data : "(unset)");
    c.data ? ::setenv("XDG_DATA_HOME", c.data, 1) : ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", c.home, 1);
    // Cleaned of doubled and trailing slashes, so only the folder itself is compared.
    const QString qt =
        QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    EXPECT_EQ(qt.toStdString(), stats::StatisticsFolder(c.data, c.home).string());
  }
  // A variable that was unset before is removed again, not left behind as an empty one.
  previousData ? ::setenv("XDG_DATA_HOME", previousData->c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
  previousHome ? ::setenv("HOME", previousHome->c_str(), 1) : ::unsetenv("HOME");
  QCoreApplication::setApplicationName(previousName);
}

}  // namespace
}  // namespace zeilade
