/*
 * Deals one numbered game into a fresh session and prints its board, as hex codes or, on request,
 * as readable cards. The number is parsed before anything is written, so a wrong one leaves the
 * output empty.
 */
#include <array>

#include "cli/arguments.h"
#include "cli/board_text.h"
#include "cli/command_opening.h"
#include "cli/commands.h"
#include "cli/fixed_clock.h"
#include "cli/game_setup.h"
#include "model/game_session.h"

namespace zeilade::cli {
namespace {

constexpr std::string_view kHelp =
    "Aufruf: zeilade-cli deal N [--karten]\n"
    "\n"
    "Zeigt das Spielfeld von Spiel N (0 bis 65535) gleich nach dem Austeilen:\n"
    "8 Zeilen, Reihe 1 zuerst, je 14 Kartencodes als zweistellige Hexadezimalzahl,\n"
    "Spalte 1 (die Asspalte) zuerst, \"00\" für einen leeren Platz.\n"
    "\n"
    "  --karten   dasselbe Feld lesbar: Rang und Farbzeichen (B\u2660 ist der Pik-Bube)\n";

// Stays at namespace scope because CommandSyntax holds only a span of it.
constexpr std::array kOptions = {OptionSpec{"--karten", false}};

}  // namespace

int RunDeal(Words words, Console& console) {
  const std::optional<Arguments> opened =
      OpenCommand(words, {kHelp, kOptions, "Die Spielnummer"}, console);
  if (!opened) return kExitOk;
  const Arguments& arguments = *opened;
  const std::uint16_t number = ParseGameNumber(arguments.positional[0]);

  FixedClock clock;
  GameSession session(clock);
  session.StartGame(number);
  // A flag is stored with an empty value, so its presence is what counts.
  if (arguments.Has("--karten")) {
    console.out << "Spiel " << number << '\n';
    WriteBoardCards(session.board(), console.out);
  } else {
    // No heading in this form, so the output is the board's rows and nothing else.
    WriteBoardHex(session.board(), console.out);
  }
  return kExitOk;
}

}  // namespace zeilade::cli
