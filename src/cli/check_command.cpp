/*
 * Replays a recorded game and reports how it ends. The file named by the one positional word is
 * loaded and played into a fresh session, which is then asked for the figures printed. Whether the
 * game is finished becomes the exit status, while a forbidden move leaves as a UsageError.
 */
#include <array>

#include "cli/arguments.h"
#include "cli/command_opening.h"
#include "cli/commands.h"
#include "cli/fixed_clock.h"
#include "cli/game_setup.h"
#include "cli/usage_error.h"
#include "model/game_session.h"
#include "model/layout.h"

namespace zeilade::cli {
namespace {

constexpr std::string_view kHelp =
    "Aufruf: zeilade-cli check DATEI\n"
    "\n"
    "Liest eine Spielaufzeichnung (wie \"Oeffnen\" im Spiel), teilt ihr Spiel aus und\n"
    "spielt jeden Zug nach, jeden zuvor nach der Zugregel geprüft. Zeigt Spielnummer,\n"
    "Zahl der Züge, den Fortschritt am Ende und ob das Spiel fertig ist.\n"
    "\n"
    "Exit-Status: 0 alle Züge erlaubt und das Spiel fertig (die Aufzeichnung ist eine\n"
    "Lösung), 1 alle Züge erlaubt, aber nicht fertig, 2 ein Zug verstößt gegen die\n"
    "Regel (Zeile und Grund werden genannt) oder die Datei ist keine gültige\n"
    "Aufzeichnung.\n";

}  // namespace

int RunCheck(Words words, Console& console) {
  const std::optional<Arguments> opened = OpenCommand(words, {kHelp, {}, "Die Datei"}, console);
  // Empty only after the help was shown; wrong arguments have thrown by now.
  if (!opened) return kExitOk;
  const Arguments& arguments = *opened;
  const LoadedRecord loaded = LoadRecordFile(arguments.positional[0]);

  // Declared before the session that refers to it, so it is destroyed after it.
  FixedClock clock;
  GameSession session(clock);
  // Comes before any output, so a record with a forbidden move prints no partial report.
  if (const auto illegal = ReplayRecord(session, loaded)) throw UsageError(illegal->message);

  const bool finished = session.position().Finished();
  console.out << "Spiel-Nr.: " << session.gameNumber() << '\n'
              << "Züge: " << session.history().Last() << '\n'
              << "Fortschritt: " << session.progress() << '\n'
              << "Fertig: " << (finished ? "ja" : "nein") << '\n';
  return finished ? kExitOk : kExitNo;
}

}  // namespace zeilade::cli
