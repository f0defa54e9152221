/*
 * Words each kind of record fault in German from the data the error carries. Most messages name
 * the line themselves; the one for a bad number quotes just the field, and its caller has to add
 * the line.
 */
#include "cli/record_error_text.h"

#include "model/move_record.h"

namespace zeilade::cli {
namespace {

std::string LineLabel(const RecordError& error) {
  return "Zeile " + std::to_string(error.lineNumber()) + " (\"" + error.line() + "\")";
}

}  // namespace

std::string RecordErrorText(const RecordError& error) {
  switch (error.fault()) {
    case RecordError::Fault::NotANumber:
      return "''" + error.text() + "'' ist kein gültiger Integer-Wert";
    case RecordError::Fault::GameNumberOutOfRange:
      return LineLabel(error) + ": Die Spielnummer " + std::to_string(error.number()) +
             " liegt nicht zwischen 0 und 65535";
    case RecordError::Fault::CellOffBoard:
      return LineLabel(error) + ": Das Feld " + std::to_string(error.col()) + "." +
             std::to_string(error.row()) +
             " liegt nicht auf dem Spielbrett (Spalte 1 bis 14, Reihe 1 bis 8)";
    case RecordError::Fault::TooManyMoves:
      return "Zeile " + std::to_string(error.lineNumber()) +
             ": Eine Aufzeichnung fasst höchstens " + std::to_string(MoveRecord::kCapacity) +
             " Züge";
  }
  // The switch has no default, so a fault without a case would end here with an empty text.
  return {};
}

}  // namespace zeilade::cli
