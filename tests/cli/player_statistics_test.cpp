/*
 * Tests the statistik command against databases the tests lay out themselves. Each test points
 * XDG_DATA_HOME at a folder of its own, and some fill the database there through StatisticsStore,
 * inside a block so that the store is closed before the command opens the file. They then run the
 * command and compare its status, messages, totals and CSV table. Several also check that the run
 * leaves the database and its folder as they were.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "cli_run.h"
#include "model/daily_deal.h"
#include "record/temp_folder.h"
#include "stats/statistics_location.h"
#include "stats/statistics_store.h"
#include "stats/stats_fixture.h"

namespace zeilade {
namespace {

using testing::RunCli;

// The command finds the game's folder through XDG_DATA_HOME, as the game does.
class PlayerStatistics : public testing::TempFolder {
 protected:
  PlayerStatistics() {
    // Copied into a string before setenv, which may overwrite or move what getenv points to.
    if (const char* previous = std::getenv("XDG_DATA_HOME")) previous_ = previous;
    ::setenv("XDG_DATA_HOME", Folder().c_str(), 1);
  }
  // The environment belongs to the whole process, so the old value goes back for the tests after
  // this one; this body runs before TempFolder's destructor.
  ~PlayerStatistics() override {
    if (previous_)
      ::setenv("XDG_DATA_HOME", previous_->c_str(), 1);
    else
      ::unsetenv("XDG_DATA_HOME");
  }

  // Not created by the fixture: opening a store makes it, and the tests that put their own file
  // there create it first.
  std::filesystem::path GameFolder() const { return Folder() / "zeilade"; }
  std::string DatabasePath() const { return (GameFolder() / "statistik.sqlite").string(); }

  // Leaves help and day at their defaults, which the table shows as "unbekannt" and an empty
  // field, so such a win counts neither as won without help nor for a day's streak.
  static stats::GameRow Row(std::uint16_t number, stats::GameResult result, int moves,
                            stats::Seconds end) {
    stats::GameRow row;
    row.number = number;
    row.source = stats::GameSource::File;
    // Starts a minute and a second before the end: 1'800'000'000 is 08:00:00Z, so that game began
    // at 07:58:59Z.
    row.startedAt = end - 61;
    row.endedAt = end;
    row.result = result;
    row.moves = moves;
    row.hints = 2;
    row.undos = 1;
    row.solutionMoves = 3;
    row.record = result == stats::GameResult::Won ? "Nr. 1" : "";
    return row;
  }

 private:
  std::optional<std::string> previous_;
};

TEST_F(PlayerStatistics, TotalsAndEveryRowReadWithoutChangingTheFile) {
  {
    stats::StatisticsStore store = stats::StatisticsStore::OpenForPlay(GameFolder());
    // Two wins of three give 66,7 %, their 150 and 101 moves a mean of 125,5, and the loss between
    // them keeps both streaks at 1.
    store.Record(Row(1207, stats::GameResult::Won, 150, 1'800'000'000));
    store.Record(Row(7, stats::GameResult::Unsolvable, 40, 1'800'000'100));
    store.Record(Row(9, stats::GameResult::Won, 101, 1'800'000'200));
  }
  const std::string before = ReadBytes(DatabasePath());
  const auto run = RunCli({"statistik", "--csv", "spiele.csv"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "Statistik: " + DatabasePath() +
                         "\n"
                         "Gespielt: 3\n"
                         "Gewonnen: 2\n"
                         "Quote: 66,7 %\n"
                         "Siegesserie: 1\n"
                         "Längste Siegesserie: 1\n"
                         "Züge je gewonnenem Spiel im Mittel: 125,5\n"
                         "Ohne Hilfe gewonnen: 0\n"
                         "Wenigste Züge ohne Hilfe: -\n"
                         "Tagesserie: 0\n"
                         "Längste Tagesserie: 0\n"
                         "Tabelle: spiele.csv\n");
  // Lines are parted by CR LF, with none after the last.
  EXPECT_EQ(
      ReadBytes("spiele.csv"),
      "nr,quelle,beginn,ende,ergebnis,zuege,tipps,zurueck,loesungszuege,hilfe,tag\r\n"
      "1207,Datei,2027-01-15T07:58:59Z,2027-01-15T08:00:00Z,gewonnen,150,2,1,3,unbekannt,\r\n"
      "7,Datei,2027-01-15T08:00:39Z,2027-01-15T08:01:40Z,nicht mehr lösbar,40,2,1,3,unbekannt,\r\n"
      "9,Datei,2027-01-15T08:02:19Z,2027-01-15T08:03:20Z,gewonnen,101,2,1,3,unbekannt,");
  EXPECT_EQ(ReadBytes(DatabasePath()), before);
}

TEST_F(PlayerStatistics, NoDatabaseYetShowsZerosAndCreatesNothing) {
  const auto run = RunCli({"statistik"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "Statistik: " + DatabasePath() +
                         " (noch nicht angelegt)\n"
                         "Gespielt: 0\n"
                         "Gewonnen: 0\n"
                         "Quote: 0,0 %\n"
                         "Siegesserie: 0\n"
                         "Längste Siegesserie: 0\n"
                         "Züge je gewonnenem Spiel im Mittel: -\n"
                         "Ohne Hilfe gewonnen: 0\n"
                         "Wenigste Züge ohne Hilfe: -\n"
                         "Tagesserie: 0\n"
                         "Längste Tagesserie: 0\n");
  EXPECT_FALSE(std::filesystem::exists(GameFolder()));
}

// Wins without help counted apart with their fewest moves, and the days'
// games won: the run up to yesterday still goes on today, the longest one
// lies further back.
TEST_F(PlayerStatistics, WinsWithoutHelpAndTheDaysStreaks) {
  // The command counts the day streak back from today, so the rows hang on the real date, taken in
  // local time.
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ASSERT_TRUE(localtime_r(&now, &local));
  const std::int64_t today = DaysSince2000({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday});
  // The moves tell the rows apart: one day back gives 61, the number looked for in the table
  // below.
  const auto day = [&](std::int64_t daysBack, stats::GameResult result, stats::GameHelp help) {
    stats::GameRow row = Row(8276, result, 60 + static_cast<int>(daysBack), 1'800'000'000);
    row.source = stats::GameSource::Day;
    row.day = today - daysBack;
    row.help = help;
    if (help == stats::GameHelp::None) row.solutionMoves = 0;
    return row;
  };
  using stats::GameHelp;
  using stats::GameResult;
  {
    stats::StatisticsStore store = stats::StatisticsStore::OpenForPlay(GameFolder());
    // Days 12, 11 and 10 make the longest run, 3; they were won with help, which does not matter
    // for the streak.
    for (const std::int64_t back : {12, 11, 10})
      store.Record(day(back, GameResult::Won, GameHelp::Used));
    // A game given up and one won on the same day: the day still counts, so days 2 and 1 make the
    // current run of 2.
    store.Record(day(2, GameResult::Abandoned, GameHelp::None));
    store.Record(day(2, GameResult::Won, GameHelp::None));
    store.Record(day(1, GameResult::Won, GameHelp::None));
    // Without a day, so the streaks pass it by; it brings the wins without help from 2 to 3 and
    // the fewest moves from 61 to 50.
    stats::GameRow chosen = Row(9, GameResult::Won, 50, 1'800'000'000);
    chosen.source = stats::GameSource::Chosen;
    chosen.help = GameHelp::None;
    chosen.solutionMoves = 0;
    store.Record(chosen);
  }
  const auto run = RunCli({"statistik", "--csv", "spiele.csv"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("\nOhne Hilfe gewonnen: 3\n"
                         "Wenigste Züge ohne Hilfe: 50\n"
                         "Tagesserie: 2\n"
                         "Längste Tagesserie: 3\n"),
            std::string::npos)
      << run.out;
  const CalendarDate yesterday = DateOfDaysSince2000(today - 1);
  char date[16];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d", yesterday.year, yesterday.month,
                yesterday.day);
  EXPECT_NE(ReadBytes("spiele.csv").find(",Tag,"), std::string::npos);
  // The line end after the date is there because the chosen game's row follows; the last row has
  // none.
  EXPECT_NE(ReadBytes("spiele.csv").find(",61,2,1,0,nein," + std::string(date) + "\r\n"),
            std::string::npos)
      << ReadBytes("spiele.csv");
}

TEST_F(PlayerStatistics, ErrorsAreOneGermanLineAndTouchNothing) {
  std::filesystem::create_directories(GameFolder());
  // Plain text where SQLite expects its header. The escape sequence in it must not turn up in the
  // messages, which are compared whole.
  WriteBytes(DatabasePath(), "kein\x1B[31m Datenbankinhalt, sondern Text");
  struct Case {
    std::vector<std::string> words;
    std::string err;
  };
  const Case cases[] = {
      {{"statistik"},
       "zeilade-cli statistik: Die Statistik \"" + DatabasePath() + "\" ist beschädigt\n"},
      {{"statistik", "--csv", "out.csv"},
       "zeilade-cli statistik: Die Statistik \"" + DatabasePath() + "\" ist beschädigt\n"},
      {{"statistik", "1207"}, "zeilade-cli statistik: Unerwartetes Argument \"1207\"\n"},
      {{"statistik", "--csv="},
       "zeilade-cli statistik: Die Option --csv braucht einen Dateinamen\n"},
  };
  for (const Case& c : cases) {
    const auto run = RunCli(c.words);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err);
  }
  EXPECT_EQ(ReadBytes(DatabasePath()), "kein\x1B[31m Datenbankinhalt, sondern Text");
  EXPECT_EQ(Names(), std::vector<std::string>{"zeilade"});
  // Only the database itself: no journal or other side file beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(GameFolder()), {}), 1);
}

// A pipe, or a link to a device, under the file's name is refused at once
// (opening a pipe would wait for a writer for ever) and left as it is.
TEST_F(PlayerStatistics, NoOrdinaryFileIsRefusedAtOnce) {
  std::filesystem::create_directories(GameFolder());
  for (const bool pipe : {true, false}) {
    SCOPED_TRACE(pipe);
    // Nothing to remove in the first round; in the second the pipe has to go, or the link could
    // not be made.
    std::filesystem::remove(DatabasePath());
    if (pipe)
      ASSERT_EQ(::mkfifo(DatabasePath().c_str(), 0600), 0);
    else
      std::filesystem::create_symlink("/dev/null", DatabasePath());
    const auto run = RunCli({"statistik"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "zeilade-cli statistik: Die Statistik \"" + DatabasePath() +
                           "\" kann nicht geöffnet werden. Das ist keine gewöhnliche Datei\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(GameFolder()), {}), 1);
  }
}

// One row the game would never write is named and left out; the rest reads.
TEST_F(PlayerStatistics, ABadRowIsSkippedAndNamed) {
  std::int64_t bad = 0;
  {
    stats::StatisticsStore store = stats::StatisticsStore::OpenForPlay(GameFolder());
    store.Record(Row(1207, stats::GameResult::Won, 150, 1'800'000'000));
    bad = store.Record(Row(7, stats::GameResult::Unsolvable, 40, 1'800'000'100));
    store.Record(Row(9, stats::GameResult::Won, 101, 1'800'000'200));
  }
  // The table's CHECK would reject this source, so the checks are switched off for the update.
  testing::StatsSql(DatabasePath(),
                    "PRAGMA ignore_check_constraints = 1; UPDATE games SET source = "
                    "'radio' WHERE id = " +
                        std::to_string(bad));
  const auto run = RunCli({"statistik", "--csv", "spiele.csv"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "Ein Eintrag der Statistik ist unlesbar und wird übergangen (Kennung " +
                         std::to_string(bad) + ")\n");
  // The skipped row still counts as played; it is the table that lacks it.
  EXPECT_NE(run.out.find("Gespielt: 3\n"), std::string::npos) << run.out;
  const std::string csv = ReadBytes("spiele.csv");
  EXPECT_NE(csv.find("\n1207,"), std::string::npos);
  EXPECT_NE(csv.find("\n9,"), std::string::npos);
  // With the line start, for "7," alone would be found in "1207,".
  EXPECT_EQ(csv.find("\n7,"), std::string::npos);
}

}  // namespace
}  // namespace zeilade
