/*
 * Carries out the stats command: it reads the options, plays the range through RunStatsGames and
 * reports the finished games. A requested table is opened before play and written before the
 * report. Summarise supplies the totals and HardestGames the closing list, both from the same
 * games, so after an interrupted run the figures cover just what was finished.
 */
#include <array>
#include <optional>
#include <string>

#include "cli/arguments.h"
#include "cli/command_opening.h"
#include "cli/commands.h"
#include "cli/progress_bar.h"
#include "cli/range_report.h"
#include "cli/stats_run.h"
#include "cli/usage_error.h"
#include "files/text_file.h"
#include "model/safe_text.h"

namespace zeilade::cli {
namespace {

// The limits and defaults named here are text only. The range 1 to 100000 is enforced by
// ParseCount in RunStats, and the defaults 100 and 1 come from StatsOptions, so they have to be
// changed together.
constexpr std::string_view kHelp =
    "Aufruf: zeilade-cli stats A-B [--versuche K] [--seed S] [--jobs J] [--csv DATEI]\n"
    "\n"
    "Spielt \"play\" für jedes Spiel von A bis B (Versuch i von Spiel N mit dem\n"
    "Startwert S + i - 1) und berichtet, wie viele Spiele gelöst wurden, wie viele\n"
    "Versuche ein gelöstes Spiel im Mittel brauchte, den mittleren besten\n"
    "Fortschritt und die schwersten Spiele (ungelöste mit dem kleinsten besten\n"
    "Fortschritt zuerst, dann gelöste mit den meisten Versuchen).\n"
    "\n"
    "  --versuche K   höchstens K Versuche je Spiel, 1 bis 100000 (Vorgabe 100)\n"
    "  --seed S       Startwert, 0 bis 4294967295 (Vorgabe 1)\n"
    "  --jobs J       J Threads, 1 bis 256 (Vorgabe: alle Kerne), nie mehr als Spiele\n"
    "  --csv DATEI    eine Zeile je Spiel: spiel, geloest (1/0), versuche,\n"
    "                 bester_fortschritt, zuege_letzter_versuch\n"
    "\n"
    "Auf einem Terminal zeigt die Fehlerausgabe währenddessen einen Fortschrittsbalken.\n"
    "Strg+C (SIGINT) oder SIGTERM hält an; die fertigen Spiele werden berichtet und in\n"
    "die Tabelle geschrieben (Exit-Status 130 bzw. 143).\n";

// The names must match those RunStats asks for through arguments.Value.
constexpr std::array kOptions = {OptionSpec{"--versuche", true}, OptionSpec{"--seed", true},
                                 OptionSpec{"--jobs", true}, OptionSpec{"--csv", true}};

constexpr std::size_t kHardestShown = 10;

}  // namespace

int RunStats(Words words, Console& console) {
  const std::optional<Arguments> opened =
      OpenCommand(words, {kHelp, kOptions, "Der Bereich A-B"}, console);
  // No arguments means there is nothing to play, and this counts as success.
  if (!opened) return kExitOk;
  const Arguments& arguments = *opened;
  StatsOptions options;
  // The index is not checked here; it relies on OpenCommand having asked for the range as a
  // positional argument.
  options.range = ParseGameRange(arguments.positional[0]);
  // Options that were not given leave the defaults of StatsOptions in place.
  if (const auto text = arguments.Value("--versuche"))
    options.maxAttempts = ParseCount("--versuche", *text, 1, 100000);
  if (const auto text = arguments.Value("--seed")) options.seed = ParseSeed(*text);
  options.jobs = RequestedJobs(arguments);
  const auto csvPath = arguments.Value("--csv");
  if (csvPath && csvPath->empty()) throw UsageError("Die Option --csv braucht einen Dateinamen");
  // Checked before the first game: a table that cannot be written is said at once.
  std::optional<TextFileOutput> csv;
  if (csvPath) csv.emplace(*csvPath);

  const StatsRun played = RunStatsGames(options, ProgressBarFor(console));
  // Moves off the line of the progress bar, so that later messages start on a fresh one.
  if (console.errIsTerminal) console.err << '\n';
  const std::vector<GameStats>& games = played.games;
  // The file first: if it cannot be written, the run ends as an error.
  if (csv) csv->Write(StatsCsvLines(games), {.endAfterLastLine = true});

  const StatsSummary summary = Summarise(games);
  console.out << "Spiele " << options.range.first << " bis " << options.range.last << ", höchstens "
              << options.maxAttempts << " Versuche je Spiel, Startwert " << options.seed << '\n';
  // Said before the figures, so that the reader knows first whether they cover the whole range.
  ReportUnfinished(played.run, console);
  // The share refers to finished games, not to the range asked for: 3 solved of 8 finished give
  // 37.5 percent. With none finished it is set to 0 instead of dividing by zero, and the mean
  // number of attempts becomes "-" when nothing was solved, as a 0 would look like a measured
  // value.
  console.out << "Gelöst: " << summary.solved << " von " << summary.games << " ("
              << Decimal(summary.games > 0 ? 100.0 * summary.solved / summary.games : 0.0, 1)
              << " %)\n"
              << "Versuche je gelöstem Spiel im Mittel: "
              << (summary.solved > 0 ? Decimal(summary.meanAttemptsSolved, 2) : "-") << '\n'
              << "Bester Fortschritt im Mittel: " << Decimal(summary.meanBestProgress, 1) << '\n'
              << "Schwerste Spiele:\n";
  // Shows fewer than kHardestShown lines when fewer games were finished. bestProgress is a
  // std::uint8_t, which a stream would print as a character, hence the conversion to int.
  for (const GameStats& game : HardestGames(games, kHardestShown)) {
    console.out << "  Spiel " << game.number << ": ";
    if (game.solved)
      console.out << "gelöst im Versuch " << game.attempts << '\n';
    else
      console.out << "nicht gelöst, bester Fortschritt " << int{game.bestProgress} << '\n';
  }
  // The path comes from the command line, so control characters in it are escaped before they
  // reach the terminal.
  if (csvPath) console.out << "Tabelle: " << EscapeControlCharacters(*csvPath) << '\n';
  // Unsolved games do not change the status handed over: kExitOk is passed whatever the summary
  // says, together with how the run went.
  return RangeExitStatus(played.run, kExitOk, "stats", console);
}

}  // namespace zeilade::cli
