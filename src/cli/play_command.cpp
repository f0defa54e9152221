/*
 * Plays a series of solver attempts on one game and reports how each of them went. RunPlay reads
 * the arguments, opens the record file if one is wanted, and lets PlayGameAttempts drive the
 * session while a callback adds a line per attempt to a buffered report. The session then still
 * holds the last attempt, from which the record is written. Only after that is the report printed,
 * and the exit status tells whether the game was solved.
 */
#include <array>
#include <optional>
#include <sstream>
#include <string>

#include "cli/arguments.h"
#include "cli/command_opening.h"
#include "cli/commands.h"
#include "cli/fixed_clock.h"
#include "cli/game_attempts.h"
#include "cli/usage_error.h"
#include "files/text_file.h"
#include "model/game_session.h"
#include "model/record_text.h"
#include "model/safe_text.h"

namespace zeilade::cli {
namespace {

constexpr std::string_view kHelp =
    "Aufruf: zeilade-cli play N --seed S [--versuche K] [--out DATEI]\n"
    "\n"
    "Spielt Lösungsversuche für Spiel N (0 bis 65535) wie \"Lösung?\" im Spiel, aber\n"
    "immer auf Spiel N: Versuch i (ab 1) teilt Spiel N aus, setzt den\n"
    "Zufallsgenerator auf S + i - 1 (mod 2^32) und spielt Tipps, bis das Spiel fertig\n"
    "ist, kein Zug mehr geht oder die Aufzeichnung voll ist (500 Züge). Hört beim\n"
    "ersten gelösten Versuch auf oder nach K Versuchen.\n"
    "\n"
    "  --seed S       Startwert des ersten Versuchs, 0 bis 4294967295 (Pflicht)\n"
    "  --versuche K   höchstens K Versuche, 1 bis 100000 (Vorgabe 100)\n"
    "  --out DATEI    schreibt die Aufzeichnung des letzten Versuchs in DATEI, im\n"
    "                 Format des Spiels: dort öffnen und mit V nachspielen\n"
    "\n"
    "Exit-Status: 0 ein Versuch hat das Spiel gelöst, 1 keiner, 2 Fehler.\n";

constexpr std::array kOptions = {OptionSpec{"--seed", true}, OptionSpec{"--versuche", true},
                                 OptionSpec{"--out", true}};

}  // namespace

int RunPlay(Words words, Console& console) {
  const std::optional<Arguments> opened =
      OpenCommand(words, {kHelp, kOptions, "Die Spielnummer"}, console);
  if (!opened) return kExitOk;
  const Arguments& arguments = *opened;
  const std::uint16_t number = ParseGameNumber(arguments.positional[0]);
  const std::uint32_t seed = RequiredSeed(arguments);
  const auto attemptsText = arguments.Value("--versuche");
  // The lower limit of 1 also matters further down, where the mean is divided by the number of
  // attempts.
  const int maxAttempts = attemptsText ? ParseCount("--versuche", *attemptsText, 1, 100000) : 100;
  const auto outPath = arguments.Value("--out");
  // An empty name is refused here, since the option was given and must not pass for a missing one.
  if (outPath && outPath->empty()) throw UsageError("Die Option --out braucht einen Dateinamen");
  // Checked before the attempts: a file that cannot be written is said at once.
  std::optional<TextFileOutput> out;
  if (outPath) out.emplace(*outPath);

  // The report waits until the record is written: when it cannot be, the
  // error line is all the command prints.
  std::ostringstream report;
  FixedClock clock;
  GameSession session(clock);
  report << "Spiel " << number << ", Startwert " << seed << ", höchstens " << maxAttempts
         << " Versuche\n";
  // The callback runs inside this call, so capturing the local report and seed by reference is
  // sound.
  const GameAttempts outcome = PlayGameAttempts(
      session, number, seed, maxAttempts, [&](int attempt, const AttemptResult& r) {
        // The seed shown is the attempt's own: with a start value of 10, attempt 3 prints 12,
        // which can be given as --seed to make that attempt the first. Progress is an 8-bit number
        // that a stream would print as a character, hence the int.
        report << "Versuch " << attempt << " (Startwert " << AttemptSeed(seed, attempt)
               << "): " << r.moves << " Züge, Fortschritt " << int{r.progress} << ", "
               << (r.solved ? "gelöst" : "nicht gelöst") << '\n';
      });

  // Unsolved means that every attempt failed, so the sum covers them all. The division is between
  // whole numbers and drops the fraction: a sum of 100 over 3 attempts prints 33.
  if (outcome.solved) {
    report << "Gelöst im Versuch " << outcome.attempts << ".\n";
  } else {
    // The same figures the game's solver shows: best and mean final Progress.
    report << "Nicht gelöst in " << outcome.attempts << " Versuchen: bester Fortschritt "
           << int{outcome.bestProgress} << ", im Durchschnitt "
           << outcome.failedProgressSum / outcome.attempts << ".\n";
  }
  if (out) {
    // Written whether or not the game was solved.
    out->Write(RecordLines(number, session.record()));
    report << "Aufzeichnung des letzten Versuchs: " << EscapeControlCharacters(*outPath) << '\n';
  }
  console.out << report.str();
  return outcome.solved ? kExitOk : kExitNo;
}

}  // namespace zeilade::cli
