/*
 * Answers which move the game's hint would play in a given position with a given generator state.
 * RunHint builds the position by dealing a game or replaying a record, then PlayOneHint sets the
 * generator and lets PlayHint choose and play one move on the session. With an explanation stream,
 * an ExplanationWriter is handed along and prints the candidates while the search runs, so they
 * appear before the answer.
 */
#include "cli/hint_command.h"

#include <array>
#include <string>

#include "catalogue/card_texts.h"
#include "cli/arguments.h"
#include "cli/command_opening.h"
#include "cli/commands.h"
#include "cli/fixed_clock.h"
#include "cli/game_setup.h"
#include "cli/usage_error.h"
#include "hints/hint.h"
#include "model/record_text.h"

namespace zeilade::cli {
namespace {

constexpr std::string_view kHelp =
    "Aufruf: zeilade-cli hint (N | DATEI) --seed S [--erklaeren]\n"
    "\n"
    "Stellt die Lage her - Spiel N (0 bis 65535) gleich nach dem Austeilen, oder das\n"
    "Spiel einer Aufzeichnung nach all ihren Zügen -, setzt den Zufallsgenerator auf\n"
    "S (0 bis 4294967295) und zeigt den Zug, den der Tipp spielen würde, in der\n"
    "Form der Aufzeichnung (\"4.1 -> 1.1\"), oder \"keine\", wenn kein Zug geht\n"
    "(Exit-Status 1). Ein Argument nur aus Ziffern ist eine Spielnummer; eine\n"
    "Datei namens \"123\" wird als \"./123\" angegeben.\n"
    "\n"
    "  --seed S      Zustand des Zufallsgenerators vor dem Tipp (Pflicht)\n"
    "  --erklaeren   zuerst jeden Kandidaten in der Reihenfolge der Suche: Lücke,\n"
    "                Karte, Grundwert der Lücke, die Terme T1..T12 (nur die von 0\n"
    "                verschiedenen), Wert, Zufallszug (0..2; eine 2 zählt +1 im\n"
    "                Vergleich) und ob er zum besten Zug wurde\n";

constexpr std::array kOptions = {OptionSpec{"--seed", true}, OptionSpec{"--erklaeren", false}};

// Gives a positive term an explicit plus: 3 becomes "+3", -2 stays "-2" and 0 stays "0".
std::string Signed(std::int32_t value) {
  std::string text = std::to_string(value);
  if (value > 0) text.insert(text.begin(), '+');
  return text;
}

std::string CellText(int col, int row) {
  return std::to_string(col) + "." + std::to_string(row);
}

// Writes each candidate as the evaluator reports it.
class ExplanationWriter final : public HintExplainer {
 public:
  explicit ExplanationWriter(std::ostream& out) : out_(out) {}

  // Called back by PlayHint during its search. The number in front is a running count, so it shows
  // the order of the calls.
  void Candidate(const CandidateExplanation& c) override {
    out_ << ++count_ << ". " << CellText(c.cardCol, c.cardRow) << " -> "
         << CellText(c.gapCol, c.gapRow) << "  " << catalogue::CardShort(c.card) << "  Basis "
         << c.gapBase << ", Terme";
    bool anyTerm = false;
    for (std::size_t i = 0; i < c.terms.size(); ++i) {
      if (c.terms[i] == 0) continue;
      // Terms are stored from index 0 but named from T1, so terms[4] is printed as T5. Zero terms
      // are skipped without shifting the names of the others.
      out_ << " T" << i + 1 << " " << Signed(c.terms[i]);
      anyTerm = true;
    }
    if (!anyTerm) out_ << " keine";
    out_ << ", Wert " << c.score << ", Zufall " << c.draw;
    if (c.becameBest) out_ << ", neuer bester Zug";
    out_ << '\n';
  }

  int Count() const { return count_; }

 private:
  std::ostream& out_;
  int count_ = 0;
};

}  // namespace

HintAnswer PlayOneHint(GameSession& session, std::uint32_t seed, std::ostream* explanation) {
  // The state is set here, after the caller has dealt or replayed, so that nothing done to build
  // the position can change the draws of the hint.
  session.random().seed = seed;
  HintResult hint;
  if (explanation) {
    *explanation << "Kandidaten in der Reihenfolge der Suche:\n";
    ExplanationWriter writer(*explanation);
    hint = PlayHint(session, &writer);
    // A full history is tested before the candidate count, so the output gives the full record as
    // the reason and not a lack of candidates.
    if (session.history().Full())
      *explanation << "Die Aufzeichnung ist voll (" << MoveRecord::kCapacity
                   << " Züge): der Tipp spielt keinen Zug mehr.\n";
    else if (writer.Count() == 0)
      *explanation << "Kein Kandidat.\n";
  } else {
    hint = PlayHint(session);
  }
  HintAnswer answer;
  // Without a move, from and to keep their zero defaults, which are not an answer; callers must
  // test moved first.
  if (!hint.move.moved) return answer;
  answer.moved = true;
  answer.from = PackCell(hint.move.move.from);
  answer.to = PackCell(hint.move.move.to);
  return answer;
}

int RunHint(Words words, Console& console) {
  const std::optional<Arguments> opened =
      OpenCommand(words, {kHelp, kOptions, "Die Spielnummer oder Datei"}, console);
  if (!opened) return kExitOk;
  const Arguments& arguments = *opened;
  // Read before the position is built, so a problem with the seed is reported before a record file
  // is opened.
  const std::uint32_t seed = RequiredSeed(arguments);
  const std::string& target = arguments.positional[0];

  FixedClock clock;
  GameSession session(clock);
  // Digits deal the game; otherwise the else-if condition itself loads and replays the file. Both
  // ways leave the session at the position to be judged.
  if (LooksLikeNumber(target)) {
    session.StartGame(ParseGameNumber(target));
  } else if (const auto illegal = ReplayRecord(session, LoadRecordFile(target))) {
    throw UsageError(illegal->message);
  }

  const HintAnswer answer =
      PlayOneHint(session, seed, arguments.Has("--erklaeren") ? &console.out : nullptr);
  // No move is a regular answer with its own exit status, not an error, and "keine" goes to the
  // output like a move would.
  if (!answer.moved) {
    console.out << "keine\n";
    return kExitNo;
  }
  console.out << RecordMoveLine(answer.from, answer.to) << '\n';
  return kExitOk;
}

}  // namespace zeilade::cli
