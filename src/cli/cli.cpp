/*
 * Picks the command named by the first word, runs it and returns its exit status. Help and version
 * are answered here; any other name is looked up in kCommands, and the command gets the remaining
 * words. Commands report failures by throwing, and RunCli catches whatever arrives, so that Fail
 * can print it as one line.
 */
#include "cli/cli.h"

#include <exception>
#include <string_view>

#include "about/program_identity.h"
#include "cli/commands.h"
#include "cli/failure_text.h"
#include "model/safe_text.h"

namespace zeilade::cli {
namespace {

constexpr std::string_view kHelp =
    "Aufruf: zeilade-cli BEFEHL [ARGUMENTE]\n"
    "\n"
    "Begleitprogramm zu GROSSE ZEILADE: Spiele ansehen, Aufzeichnungen prüfen,\n"
    "Tipps erklären und den Löser auswerten.\n"
    "\n"
    "Befehle:\n"
    "  deal N               das Spielfeld von Spiel N nach dem Austeilen\n"
    "  check DATEI          eine Spielaufzeichnung Zug für Zug nachprüfen\n"
    "  hint (N | DATEI)     den Zug zeigen, den der Tipp spielen würde\n"
    "  play N               Lösungsversuche für Spiel N spielen\n"
    "  stats A-B            Lösungsversuche für viele Spiele auswerten\n"
    "  solve N|DATEI|A-B   eine Lösung suchen oder beweisen, dass es keine gibt\n"
    "  statistik            die eigene Statistik des Spiels zeigen\n"
    "\n"
    "\"zeilade-cli BEFEHL --help\" beschreibt einen Befehl,\n"
    "\"zeilade-cli --version\" zeigt Version und Lizenz.\n"
    "Exit-Status: 0 ja/erfolgreich, 1 nein, 2 Fehler, 3 nicht entschieden (solve).\n";

using Command = int (*)(Words, Console&);

struct NamedCommand {
  std::string_view name;
  Command run;
};

// RunCli finds commands only through this table. The list in kHelp is written by hand, so a new
// command needs an entry in both.
constexpr NamedCommand kCommands[] = {
    {"deal", RunDeal},
    {"check", RunCheck},
    {"hint", RunHint},
    {"play", RunPlay},
    {"stats", RunStats},
    {"solve", RunSolve},
    {"statistik", RunPlayerStatistics},
};

// Messages can quote file contents and arguments: a line break must not
// split the one error line, and no control character reaches the terminal.
int Fail(Console& console, std::string_view prefix, std::string_view message) {
  console.err << prefix << ": " << EscapeControlCharacters(message) << '\n';
  return kExitError;
}

}  // namespace

int RunCli(std::span<const std::string> words, Console& console) {
  // Has to come before front(), which must not be called on an empty span.
  if (words.empty())
    return Fail(console, "zeilade-cli",
                "Kein Befehl angegeben (\"zeilade-cli --help\" zeigt die Befehle)");
  const std::string& name = words.front();
  // Only the first word counts here: "deal --help" goes on to the command, which shows its own
  // help.
  if (name == "--help" || name == "-h" || name == "help") {
    console.out << kHelp;
    return kExitOk;
  }
  if (name == "--version") {
    console.out << "zeilade-cli " << kProgramVersion << '\n' << kLicenceNotice;
    return kExitOk;
  }
  for (const NamedCommand& command : kCommands) {
    if (command.name != name) continue;
    // The name equals a table entry here, so it can stand in the prefix, which Fail does not
    // escape.
    const std::string prefix = "zeilade-cli " + name;
    try {
      // For "deal 7" the command sees only "7"; for "deal" alone it gets an empty span and reports
      // the missing argument itself.
      return command.run(words.subspan(1), console);
    } catch (...) {
      // Must be called inside this handler, because it rethrows the exception being handled to
      // learn its type.
      return Fail(console, prefix, CurrentFailureText());
    }
  }
  return Fail(console, "zeilade-cli",
              "Unbekannter Befehl \"" + QuotedExcerpt(name) +
                  "\" (\"zeilade-cli --help\" zeigt die Befehle)");
}

}  // namespace zeilade::cli
