#include <array>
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
#include "model/safe_text.h"
#include "stats/statistics_location.h"
#include "stats/statistics_store.h"

namespace zeilade::cli {
namespace {

constexpr std::string_view kHelp =
    "Aufruf: zeilade-cli statistik [--csv DATEI]\n"
    "\n"
    "Zeigt die Statistik des Spiels: gespielte und gewonnene Spiele, die Quote,\n"
    "die laufende und die längste Siegesserie und die Züge je gewonnenem Spiel\n"
    "im Mittel. Liest statistik.sqlite im Datenordner des Spiels\n"
    "($XDG_DATA_HOME/zeilade, ohne XDG_DATA_HOME ~/.local/share/zeilade) und\n"
    "ändert sie nie. Gibt es sie noch nicht, sind alle Zahlen 0.\n"
    "\n"
    "  --csv DATEI    eine Zeile je Spiel, das älteste zuerst: nr, quelle (Uhr,\n"
    "                 Auswahl, Datei), beginn, ende (UTC), ergebnis, zuege,\n"
    "                 tipps, zurueck, loesungszuege\n";

constexpr std::array kOptions = {OptionSpec{"--csv", true}};

// "2026-12-16T16:15:17Z".
std::string UtcTime(stats::Seconds seconds) {
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm utc{};
  if (!gmtime_r(&time, &utc)) return "?";
  char text[32];
  const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return std::string(text, length);
}

std::vector<std::string> CsvLines(std::optional<stats::StatisticsStore>& store) {
  std::vector<std::string> lines{
      "nr,quelle,beginn,ende,ergebnis,zuege,tipps,zurueck,loesungszuege"};
  if (!store) return lines;
  store->ForEachGame([&](const stats::GameRow& row) {
    lines.push_back(std::to_string(row.number) + "," + catalogue::GameSourceName(row.source) + "," +
                    UtcTime(row.startedAt) + "," + UtcTime(row.endedAt) + "," +
                    catalogue::GameResultName(row.result) + "," + std::to_string(row.moves) + "," +
                    std::to_string(row.hints) + "," + std::to_string(row.undos) + "," +
                    std::to_string(row.solutionMoves));
  });
  return lines;
}

}  // namespace

int RunPlayerStatistics(Words words, Console& console) {
  const Arguments arguments = ParseArguments(words, kOptions);
  if (arguments.help) {
    console.out << kHelp;
    return kExitOk;
  }
  RequirePositional(arguments, 0, "");
  const auto csvPath = arguments.Value("--csv");
  if (csvPath && csvPath->empty()) throw UsageError("Die Option --csv braucht einen Dateinamen");

  const std::filesystem::path folder = stats::StatisticsFolderFromEnvironment();
  std::optional<stats::StatisticsStore> store = stats::StatisticsStore::OpenForReading(folder);
  const stats::StatisticsSummary summary = store ? store->Summary() : stats::StatisticsSummary{};
  // The file first: if it cannot be written, the run ends as an error.
  if (csvPath) WriteTextFileLines(*csvPath, CsvLines(store));

  const std::string path = (folder / stats::kDatabaseFileName).string();
  console.out << "Statistik: " << QuotedExcerpt(path, kQuotedPathCharacters)
              << (store ? "" : " (noch nicht angelegt)") << '\n'
              << "Gespielt: " << summary.played << '\n'
              << "Gewonnen: " << summary.won << '\n'
              << "Quote: " << Decimal(100.0 * summary.WinShare(), 1) << " %\n"
              << "Siegesserie: " << summary.currentStreak << '\n'
              << "Längste Siegesserie: " << summary.longestStreak << '\n'
              << "Züge je gewonnenem Spiel im Mittel: "
              << (summary.won > 0 ? Decimal(summary.meanMovesWon, 1) : "-") << '\n';
  if (csvPath) console.out << "Tabelle: " << EscapeControlCharacters(*csvPath) << '\n';
  if (store && store->Skipped().count > 0)
    console.err << catalogue::SkippedRowsText(store->Skipped()) << '\n';
  return kExitOk;
}

}  // namespace zeilade::cli
