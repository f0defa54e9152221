/*
 * Searches for solutions from a dealt game, from the position a record file ends in, or over a
 * range of games. RunSolve reads the search limit, tells the three forms apart and hands over to
 * SolveOne or SolveMany. Both open their output files before searching, so an unwritable target
 * costs no search time, and write them before reporting, so a failed write is not preceded by a
 * report of success. Both turn their results into a SolveSummary, from which SolveExitStatus
 * derives the exit status.
 */
#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <sstream>
#include <string>

#include "cli/arguments.h"
#include "cli/command_opening.h"
#include "cli/commands.h"
#include "cli/fixed_clock.h"
#include "cli/game_setup.h"
#include "cli/progress_bar.h"
#include "cli/range_report.h"
#include "cli/solve_run.h"
#include "cli/usage_error.h"
#include "files/text_file.h"
#include "model/game_session.h"
#include "model/record_text.h"
#include "model/safe_text.h"

namespace zeilade::cli {
namespace {

// The limits and the default of 5 seconds are plain text here; they repeat kDefaultSeconds and the
// bounds in BudgetOf and must be changed together with them.
constexpr std::string_view kHelp =
    "Aufruf: zeilade-cli solve N      [--out DATEI] [--sekunden S | --knoten K]\n"
    "        zeilade-cli solve DATEI  [--out DATEI] [--sekunden S | --knoten K]\n"
    "        zeilade-cli solve A-B    [--ordner ORDNER] [--csv DATEI] [--jobs J]\n"
    "                                 [--sekunden S | --knoten K]\n"
    "\n"
    "Sucht eine Lösung für Spiel N (0 bis 65535) ab dem Austeilen oder für die\n"
    "Stellung nach den Zügen einer Spielaufzeichnung (gelesen wie von \"check\"),\n"
    "oder beweist, dass es keine gibt: \"nicht lösbar\" heißt, jede erreichbare\n"
    "Stellung wurde durchsucht oder als verloren erkannt, weil Karten, die nie mehr\n"
    "ziehen können, falsch stehen. Jede Lösung wird vor der Ausgabe Zug für Zug nach\n"
    "der Zugregel nachgespielt. Mit der Lösung hat die Aufzeichnung höchstens 500\n"
    "Züge. Nur Ziffern sind eine Spielnummer, Ziffern mit Bindestrich ein Bereich;\n"
    "eine Datei mit solchem Namen wird als ./NAME angegeben.\n"
    "\n"
    "  --out DATEI      schreibt die Lösung als Spielaufzeichnung: die Züge der\n"
    "                   gelesenen Aufzeichnung, dann die der Lösung; im Spiel\n"
    "                   öffnen und mit V nachspielen\n"
    "  --ordner ORDNER  schreibt je gelöstem Spiel eine Aufzeichnung in den\n"
    "                   vorhandenen ORDNER, benannt wie im Spiel (NR001207.ZLD)\n"
    "  --csv DATEI      eine Zeile je Spiel: spiel, ergebnis (geloest, unloesbar,\n"
    "                   offen), zuege, stellungen, millisekunden\n"
    "  --jobs J         J Threads, 1 bis 256 (Vorgabe: alle Kerne), nie mehr als\n"
    "                   Spiele; jeder belegt 16 MB für seine Tabelle\n"
    "  --sekunden S     höchstens S Sekunden je Spiel, 1 bis 86400 (Vorgabe 5);\n"
    "                   eine DATEI wird geprüft wie im Spiel unter dem Brett,\n"
    "                   mit S Sekunden Weiterprüfen auf denselben Kernen\n"
    "  --knoten K       höchstens K Stellungen je Spiel, 1 bis 2000000000, ohne\n"
    "                   Zeitgrenze: das Ergebnis ist auf jedem Rechner dasselbe\n"
    "\n"
    "Für einen Bereich zeigt die Fehlerausgabe auf einem Terminal einen\n"
    "Fortschrittsbalken; am Ende folgt eine Zusammenfassung. Strg+C (SIGINT) oder\n"
    "SIGTERM beendet die laufenden Suchen; die fertigen Spiele werden berichtet\n"
    "und in die Tabelle geschrieben (Exit-Status 130 bzw. 143).\n"
    "\n"
    "Exit-Status: 0 jedes Spiel gelöst, 1 (mindestens) ein Spiel ist nicht lösbar,\n"
    "2 Fehler, 3 nicht entschieden innerhalb der Grenze (und keins als nicht\n"
    "lösbar bewiesen).\n";

// One table serves the single and the range form. The parser therefore accepts options that do not
// suit the form in use, and RefuseFor turns those away afterwards.
constexpr std::array kOptions = {OptionSpec{"--out", true},      OptionSpec{"--ordner", true},
                                 OptionSpec{"--csv", true},      OptionSpec{"--jobs", true},
                                 OptionSpec{"--sekunden", true}, OptionSpec{"--knoten", true}};

constexpr int kDefaultSeconds = 5;

// A range is made of digits and hyphens with at least one hyphen: "12-40" passes, while "1207",
// "spiel-7" and "./12-40" do not. This is only a test of shape; "1-2-3" passes too and is left to
// ParseGameRange.
bool LooksLikeRange(std::string_view text) {
  return text.find('-') != std::string_view::npos &&
         text.find_first_not_of("0123456789-") == std::string_view::npos;
}

// Sets one of the two limits and leaves the other at its default. The code below tells them apart
// by testing which is above 0, which is why both options have a lower bound of 1.
SearchBudget BudgetOf(const Arguments& arguments) {
  const auto seconds = arguments.Value("--sekunden");
  const auto positions = arguments.Value("--knoten");
  if (seconds && positions)
    throw UsageError("Die Optionen --sekunden und --knoten schließen einander aus");
  SearchBudget budget;
  if (positions)
    budget.positions =
        static_cast<std::uint64_t>(ParseCount("--knoten", *positions, 1, 2000000000));
  else
    budget.seconds = seconds ? ParseCount("--sekunden", *seconds, 1, 86400) : kDefaultSeconds;
  return budget;
}

// Returns an empty string only when the option was not given, since an empty value is refused.
// Callers can therefore use empty() to mean that no such output is wanted.
std::string NamedPath(const Arguments& arguments, std::string_view option) {
  const auto value = arguments.Value(option);
  if (value && value->empty())
    throw UsageError("Die Option " + std::string(option) + " braucht einen Namen");
  return value.value_or("");
}

void RefuseFor(const Arguments& arguments, std::string_view option, std::string_view why) {
  if (arguments.Has(option))
    throw UsageError("Die Option " + std::string(option) + " " + std::string(why));
}

// Solves a single position and returns the exit status. With asTheWindow the search goes through
// ThinkFrom, which takes seconds alone, so the caller must not set it together with a positions
// budget.
int SolveOne(const SolveStart& start, const SearchBudget& budget, bool asTheWindow,
             const std::string& outPath, Console& console) {
  // Checked before the search: a file that cannot be written is said at once.
  std::optional<TextFileOutput> out;
  if (!outPath.empty()) out.emplace(outPath);
  // Filled by the search through the pointer. It is used below only when the outcome is Solved.
  MoveRecord record;
  SolvedGame game;
  if (asTheWindow) {
    game = ThinkFrom(start, budget.seconds, &record);
  } else {
    Portfolio portfolio;
    // Threads beyond the strategies' search further streams, which may
    // decide what the strategies leave open; under a positions budget the
    // answer must be the same on every machine, whatever its cores.
    const int threads =
        budget.seconds > 0 ? DefaultJobs() : std::min(DefaultJobs(), Portfolio::kStrategies);
    game = SolveFrom(portfolio, start, budget, threads, &record);
  }
  // The report waits until the record is written: when it cannot be, the
  // error line is all the command prints.
  std::ostringstream report;
  // The number of moves already in the starting record is passed along; it is 0 or more and
  // separates the moves played before the search from those of the solution.
  report << SolvedLine(game, start.record.lastMove) << '\n';
  if (out) {
    const std::string shown = EscapeControlCharacters(outPath);
    // Only a solution is written. For the other outcomes the report says that the file was not, so
    // nobody looks for it or takes an older one for the result.
    if (game.outcome == SearchOutcome::Solved) {
      out->Write(RecordLines(start.gameNumber, record));
      report << "Aufzeichnung mit " << record.lastMove << " Zügen: " << shown << '\n';
    } else {
      report << "Keine Lösung, " << shown << " wurde nicht geschrieben.\n";
    }
  }
  console.out << report.str();
  // A summary of one game: one of the three fields becomes 1 and the others 0. That lets a single
  // game share the rule for the exit status with a range.
  SolveSummary summary;
  summary.solved = game.outcome == SearchOutcome::Solved;
  summary.unwinnable = game.outcome == SearchOutcome::Unwinnable;
  summary.undecided = game.outcome == SearchOutcome::Undecided;
  return SolveExitStatus(summary);
}

SolveStart RecordStart(const std::string& path) {
  const LoadedRecord loaded = LoadRecordFile(path);
  FixedClock clock;
  GameSession session(clock);
  // The replay must reach the end of the record; an illegal move ends the command, because the
  // position before it is not the one the file describes.
  if (const auto illegal = ReplayRecord(session, loaded)) throw UsageError(illegal->message);
  SolveStart start;
  start.gameNumber = loaded.parsed.gameNumber;
  // The file's moves stay in the start, so the record that is written can begin with them and
  // continue with the solution. The board is the position after those moves, not the deal.
  start.record = loaded.parsed.record;
  start.board = session.board();
  return start;
}

// Solves a range and returns its exit status. The options, the folder and the table are settled
// first, then SolveRange runs, and everything after it works on the games it gives back.
int SolveMany(const Arguments& arguments, const SearchBudget& budget, Console& console) {
  RefuseFor(arguments, "--out", "gilt nur für ein einzelnes Spiel (für einen Bereich: --ordner)");
  SolveRangeOptions options;
  options.range = ParseGameRange(arguments.positional[0]);
  options.budget = budget;
  options.jobs = RequestedJobs(arguments);
  const std::string csvPath = NamedPath(arguments, "--csv");
  const std::string folderPath = NamedPath(arguments, "--ordner");
  // Both outputs are checked before the first game: a range that cannot
  // write them stops at once, with the true reason.
  std::optional<OutputFolder> folder;
  // options holds a plain pointer to the folder, which the optional owns. It must therefore be
  // declared outside the if, so that it outlives the call of SolveRange.
  if (!folderPath.empty()) options.folder = &folder.emplace(folderPath);
  std::optional<TextFileOutput> csv;
  if (!csvPath.empty()) csv.emplace(csvPath);

  // A steady clock, so that setting the system time during a long run does not distort the total.
  // The time covers the search alone, without writing the table.
  const auto began = std::chrono::steady_clock::now();
  const SolvedRange solved = SolveRange(options, ProgressBarFor(console));
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  // The progress bar redraws one line without ending it; this moves on, so that later messages do
  // not land on the bar.
  if (console.errIsTerminal) console.err << '\n';
  const std::vector<SolvedGame>& games = solved.games;
  // The table first: if it cannot be written, the run ends as an error.
  if (csv) csv->Write(SolveCsvLines(games), {.endAfterLastLine = true});

  for (const SolvedGame& game : games) console.out << SolvedLine(game) << '\n';
  const SolveSummary summary = SummariseSolved(games);
  // The limit is shown as positions when that budget is set and as seconds otherwise. The thread
  // count is the number that really ran, which can be lower than the number asked for.
  console.out << "Spiele " << options.range.first << " bis " << options.range.last
              << ", Grenze je Spiel: "
              << (budget.positions > 0 ? PositionsText(budget.positions)
                                       : std::to_string(static_cast<int>(budget.seconds)) + " s")
              << ", " << solved.run.threadsRun
              << (solved.run.threadsRun == 1 ? " Thread\n" : " Threads\n");
  ReportUnfinished(solved.run, console);
  console.out << "Gelöst: " << summary.solved << ", nicht lösbar: " << summary.unwinnable
              << ", nicht entschieden: " << summary.undecided << '\n';
  // A run stopped before its first game finished has no times, so there is no median, percentile
  // or maximum to print.
  if (!games.empty())
    console.out << "Zeit je Spiel: Median " << SecondsText(summary.medianSeconds)
                << ", 99. Perzentil " << SecondsText(summary.p99Seconds) << ", Maximum "
                << SecondsText(summary.maxSeconds) << '\n';
  // The mean covers solved games, so with none solved it is replaced by "-" rather than shown as a
  // length of 0.
  console.out << "Lösungslänge im Mittel: "
              << (summary.solved > 0 ? Decimal(summary.meanMoves, 1) + " Züge" : "-") << '\n'
              << "Gesamtzeit: " << SecondsText(wall) << '\n';
  if (folder) console.out << "Aufzeichnungen: " << EscapeControlCharacters(folderPath) << '\n';
  if (csv) console.out << "Tabelle: " << EscapeControlCharacters(csvPath) << '\n';
  // The status from the results is only a proposal: a signal or a failure during the run takes
  // precedence over it.
  return RangeExitStatus(solved.run, SolveExitStatus(summary), "solve", console);
}

}  // namespace

int RunSolve(Words words, Console& console) {
  const std::optional<Arguments> opened = OpenCommand(
      words, {kHelp, kOptions, "Die Spielnummer, die Datei oder der Bereich A-B"}, console);
  if (!opened) return kExitOk;
  const Arguments& arguments = *opened;
  // The budget is checked before the argument is looked at, so both forms refuse contradictory
  // limits in the same way and before a file is read.
  const SearchBudget budget = BudgetOf(arguments);
  const std::string& what = arguments.positional[0];
  // Tested first because a range is no plain number: "12-40" would otherwise fall through to the
  // file branch below.
  if (LooksLikeRange(what)) return SolveMany(arguments, budget, console);

  for (const std::string_view option : {"--ordner", "--csv", "--jobs"})
    RefuseFor(arguments, option, "gilt nur für einen Bereich A-B");
  const std::string outPath = NamedPath(arguments, "--out");
  // What is neither a range nor a plain number is taken for a path, so a mistyped number ends as a
  // file error.
  const bool file = !LooksLikeNumber(what);
  const SolveStart start = file ? RecordStart(what) : DealtStart(ParseGameNumber(what));
  // A position from a file within a time: the answer the game's verdict line
  // reaches after as long.
  return SolveOne(start, budget, file && budget.positions == 0, outPath, console);
}

}  // namespace zeilade::cli
