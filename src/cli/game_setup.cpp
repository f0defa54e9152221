/*
 * Turns a record file into a played-out position, or into a German line saying why that fails.
 * LoadRecordFile reads and parses the file and keeps its raw lines beside the parsed moves;
 * ReplayRecord then deals the game and plays the moves into the caller's session, asking
 * WhyIllegal before each one. Loading problems are thrown, while an illegal move comes back as a
 * value, so a caller must look at ReplayRecord's result before it uses the session.
 */
#include "cli/game_setup.h"

#include "catalogue/card_texts.h"
#include "catalogue/record_error_texts.h"
#include "cli/usage_error.h"
#include "files/file_error.h"
#include "files/text_file.h"
#include "model/move_rule.h"
#include "model/record_errors.h"
#include "model/record_text.h"
#include "model/safe_text.h"

namespace zeilade::cli {
namespace {

std::string CellText(int col, int row) {
  return std::to_string(col) + "." + std::to_string(row);
}

// The line a number that is no number comes from, which the parser does not
// say: the first line whose record, cut after it, no longer parses. The
// error's own text quotes the bad field, and for a missing field that is an
// empty quote; the line says more.
std::string ConversionProblem(const std::vector<std::string>& lines, const RecordError& error) {
  if (error.fault() != RecordError::Fault::NotANumber) return catalogue::RecordErrorText(error);
  for (std::size_t count = 1; count <= lines.size(); ++count) {
    try {
      ParseRecordLines({lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(count)});
    } catch (const RecordError&) {
      const std::string label =
          "Zeile " + std::to_string(count) + " (\"" + QuotedExcerpt(lines[count - 1]) + "\"): ";
      if (!error.text().empty()) return label + catalogue::RecordErrorText(error);
      if (count == 1) return label + "die Spielnummer fehlt";
      return label + "ein Feld fehlt oder ist leer (erwartet: Spalte.Reihe -> Spalte.Reihe)";
    }
  }
  return catalogue::RecordErrorText(error);
}

}  // namespace

LoadedRecord LoadRecordFile(const std::string& path) {
  LoadedRecord loaded;
  // A file error already names the file; the parser's errors do not.
  loaded.lines = ReadTextFileLines(path, {kRecordFileMaxBytes, RecordWantsMoreLines});
  std::optional<ParsedRecord> parsed;
  // The try covers the parser alone, so an error from reading the file passes through unchanged
  // and its name is not put in front twice.
  try {
    parsed = ParseRecordLines(loaded.lines);
  } catch (const RecordError& error) {
    throw UsageError("Datei \"" + QuotedExcerpt(path, kQuotedPathCharacters) +
                     "\": " + ConversionProblem(loaded.lines, error));
  }
  if (!parsed)
    throw UsageError("Die Datei \"" + QuotedExcerpt(path, kQuotedPathCharacters) +
                     "\" ist keine Spielaufzeichnung: die erste Zeile beginnt nicht mit \"Nr. \"");
  loaded.parsed = *parsed;
  return loaded;
}

// The order of the tests matters: each message relies on the earlier ones having been ruled out.
// MoveFits alone decides legality once the source holds a card and the target is free; what
// follows it only words the reason.
std::optional<std::string> WhyIllegal(const Board& board, int sc, int sr, int tc, int tr) {
  const CardCode card = board.at(sc, sr);
  if (card == kEmpty) return "auf " + CellText(sc, sr) + " liegt keine Karte";
  if (board.at(tc, tr) != kEmpty)
    return CellText(tc, tr) + " ist nicht frei (dort liegt " +
           catalogue::CardNameWithNumber(board.at(tc, tr)) + ")";
  if (MoveFits(board, sc, sr, tc, tr)) return std::nullopt;
  if (tc == kAceColumn)
    return "in die Asspalte darf nur ein Ass, nicht " + catalogue::CardNameWithNumber(card);
  // The ace column has returned by now, so its left neighbour is never looked up.
  const CardCode left = board.at(tc - 1, tr);
  if (left == kEmpty) return "links von " + CellText(tc, tr) + " liegt keine Karte";
  // Must come before the last message, which names the card with code left - 1 as the fitting one;
  // behind a two there is no such card to name.
  if (RankOf(left) == kTwo)
    return "hinter " + catalogue::CardNameWithNumber(left) + " passt keine Karte";
  return catalogue::CardNameWithNumber(card) + " passt nicht hinter " +
         catalogue::CardNameWithNumber(left) + " (dort passt nur " +
         catalogue::CardNameWithNumber(static_cast<CardCode>(left - 1)) + ")";
}

std::optional<IllegalMove> ReplayRecord(GameSession& session, const LoadedRecord& loaded) {
  const MoveRecord& moves = loaded.parsed.record;
  session.StartGame(loaded.parsed.gameNumber);
  // Moves count from 1 up to and including lastMove. Each test sees the board as the moves before
  // it left it.
  for (int i = 1; i <= moves.lastMove; ++i) {
    const int sc = PackedColumn(moves.moveFrom[i]), sr = PackedRow(moves.moveFrom[i]);
    const int tc = PackedColumn(moves.moveTo[i]), tr = PackedRow(moves.moveTo[i]);
    if (const auto reason = WhyIllegal(session.board(), sc, sr, tc, tr)) {
      // Line i + 1 of the file holds move i.
      const std::size_t lineIndex = static_cast<std::size_t>(i);
      // Index 0 holds the header, so move 3 is lines[3] and is reported as "Zeile 4". Should the
      // kept lines be too few, the text is rebuilt from the packed cells.
      const std::string line = lineIndex < loaded.lines.size()
                                   ? loaded.lines[lineIndex]
                                   : RecordMoveLine(moves.moveFrom[i], moves.moveTo[i]);
      return IllegalMove{i, "Zeile " + std::to_string(i + 1) + " (\"" + QuotedExcerpt(line) +
                                "\"): Zug " + std::to_string(i) + " ist nicht erlaubt: " + *reason};
    }
    session.Play({{sc, sr}, {tc, tr}});
  }
  return std::nullopt;
}

}  // namespace zeilade::cli
