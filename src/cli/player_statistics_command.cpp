/*
 * Prints the player's statistics and, on request, writes the stored games as a CSV table.
 * RunPlayerStatistics opens the store for reading, takes the totals from it, writes the table and
 * then prints the report. The store is an optional throughout: when there is none yet, the totals
 * are default values and the table is just its header. Times in the table are UTC, but the current
 * streak of days is judged by the player's local date.
 */
#include <array>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/statistics_texts.h"
#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/progress_bar.h"
#include "cli/usage_error.h"
#include "files/file_error.h"
#include "files/text_file.h"
#include "model/daily_deal.h"
#include "model/safe_text.h"
#include "stats/statistics_location.h"
#include "stats/statistics_store.h"

namespace zeilade::cli {
namespace {

constexpr std::string_view kHelp =
    "Aufruf: zeilade-cli statistik [--csv DATEI]\n"
    "\n"
    "Zeigt die Statistik des Spiels: gespielte und gewonnene Spiele, die Quote,\n"
    "die laufende und die längste Siegesserie, die Züge je gewonnenem Spiel im\n"
    "Mittel, die ohne Hilfe (ohne L und \"Lösung?\") gewonnenen Spiele mit ihren\n"
    "wenigsten Zügen und die laufende und die längste Serie der Tage, an denen\n"
    "das Spiel des Tages gewonnen wurde. Liest statistik.sqlite im Datenordner\n"
    "des Spiels ($XDG_DATA_HOME/zeilade, ohne XDG_DATA_HOME\n"
    "~/.local/share/zeilade) und ändert sie nie. Gibt es sie noch nicht, sind\n"
    "alle Zahlen 0.\n"
    "\n"
    "  --csv DATEI    eine Zeile je Spiel, das älteste zuerst: nr, quelle (Uhr,\n"
    "                 Auswahl, Datei, Tag), beginn, ende (UTC), ergebnis, zuege,\n"
    "                 tipps, zurueck, loesungszuege, hilfe (ja, nein, unbekannt),\n"
    "                 tag (das Datum des Spiels des Tages)\n";

constexpr std::array kOptions = {OptionSpec{"--csv", true}};

// "2026-12-16T16:15:17Z".
std::string UtcTime(stats::Seconds seconds) {
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm utc{};
  // gmtime_r fails when the year does not fit its result; the row then shows "?" instead of
  // stopping the whole table.
  if (!gmtime_r(&time, &utc)) return "?";
  char text[32];
  // The text has 20 characters for a four-digit year, well within the buffer. strftime returns the
  // length without the terminator, and 0 if the text did not fit, so the string is never built
  // from undefined contents.
  const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return std::string(text, length);
}

// "2026-12-31", the day of a game of the day.
std::string DayText(std::optional<std::int64_t> day) {
  // A game that was not a game of the day leaves the last CSV field empty, which keeps the number
  // of columns the same in each row.
  if (!day) return "";
  const CalendarDate date = DateOfDaysSince2000(*day);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

// Today on the player's local clock, in days since 2000-01-01.
std::int64_t LocalToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // Without a local date the count falls back to 0, the day 2000-01-01 itself.
  if (!localtime_r(&now, &local)) return 0;
  // std::tm counts years from 1900 and months from 0, so 126, 11, 31 becomes 2026, 12, 31.
  return DaysSince2000({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday});
}

// The first line is the header, and it is returned even without a store, so a requested table has
// its column names in that case too.
std::vector<std::string> CsvLines(std::optional<stats::StatisticsStore>& store) {
  std::vector<std::string> lines{
      "nr,quelle,beginn,ende,ergebnis,zuege,tipps,zurueck,loesungszuege,hilfe,tag"};
  if (!store) return lines;
  store->ForEachGame([&](const stats::GameRow& row) {
    // The fields must stay in the order of the header above. They are joined without quoting, so
    // the names from the catalogue must not contain commas.
    lines.push_back(std::to_string(row.number) + "," + catalogue::GameSourceName(row.source) + "," +
                    UtcTime(row.startedAt) + "," + UtcTime(row.endedAt) + "," +
                    catalogue::GameResultName(row.result) + "," + std::to_string(row.moves) + "," +
                    std::to_string(row.hints) + "," + std::to_string(row.undos) + "," +
                    std::to_string(row.solutionMoves) + "," + catalogue::GameHelpName(row.help) +
                    "," + DayText(row.day));
  });
  return lines;
}

}  // namespace

int RunPlayerStatistics(Words words, Console& console) {
  const Arguments arguments = ParseArguments(words, kOptions);
  // Help is handled before the other checks, so it is shown even when surplus words or an empty
  // file name would be refused.
  if (arguments.help) {
    console.out << kHelp;
    return kExitOk;
  }
  RequirePositional(arguments, 0, "");
  const auto csvPath = arguments.Value("--csv");
  // An empty name is refused here, before the statistics are opened.
  if (csvPath && csvPath->empty()) throw UsageError("Die Option --csv braucht einen Dateinamen");

  const std::filesystem::path folder = stats::StatisticsFolderFromEnvironment();
  std::optional<stats::StatisticsStore> store = stats::StatisticsStore::OpenForReading(folder);
  // The value-initialised totals stand in for a store that does not exist yet, so the report below
  // needs no second form.
  const stats::StatisticsSummary summary = store ? store->Summary() : stats::StatisticsSummary{};
  const stats::HelpAndDayTotals helpAndDays =
      store ? store->HelpAndDays() : stats::HelpAndDayTotals{};
  // The file first: if it cannot be written, the run ends as an error.
  if (csvPath) WriteTextFileLines(*csvPath, CsvLines(store));

  const std::string path = (folder / stats::kDatabaseFileName).string();
  // WinShare is a fraction and is scaled for display: 0.425 becomes "42,5 %". The mean is shown as
  // "-" while nothing has been won, since a mean over no games has no value.
  console.out << "Statistik: " << QuotedExcerpt(path, kQuotedPathCharacters)
              << (store ? "" : " (noch nicht angelegt)") << '\n'
              << "Gespielt: " << summary.played << '\n'
              << "Gewonnen: " << summary.won << '\n'
              << "Quote: " << Decimal(100.0 * summary.WinShare(), 1) << " %\n"
              << "Siegesserie: " << summary.currentStreak << '\n'
              << "Längste Siegesserie: " << summary.longestStreak << '\n'
              << "Züge je gewonnenem Spiel im Mittel: "
              << (summary.won > 0 ? Decimal(summary.meanMovesWon, 1) : "-") << '\n';
  using catalogue::HelpAndDayLabel;
  using catalogue::HelpAndDayTotal;
  // The fewest moves are optional and appear as "-" when absent, so that no record is not mistaken
  // for a record of 0 moves. The current day streak needs today's date because it can end merely
  // by days passing; the longest one does not.
  console.out << HelpAndDayLabel(HelpAndDayTotal::WonUnaided) << ' ' << helpAndDays.wonUnaided
              << '\n'
              << HelpAndDayLabel(HelpAndDayTotal::FewestMovesUnaided) << ' '
              << (helpAndDays.fewestMovesUnaided ? std::to_string(*helpAndDays.fewestMovesUnaided)
                                                 : std::string("-"))
              << '\n'
              << HelpAndDayLabel(HelpAndDayTotal::DayStreak) << ' '
              << helpAndDays.days.Current(LocalToday()) << '\n'
              << HelpAndDayLabel(HelpAndDayTotal::LongestDayStreak) << ' '
              << helpAndDays.days.longest << '\n';
  if (csvPath) console.out << "Tabelle: " << EscapeControlCharacters(*csvPath) << '\n';
  // Asked after the totals and the table have been read. The notice goes to the error stream,
  // which keeps the report on the output unchanged, and it does not alter the exit status.
  if (store && store->Skipped().count > 0)
    console.err << catalogue::SkippedRowsText(store->Skipped()) << '\n';
  return kExitOk;
}

}  // namespace zeilade::cli
