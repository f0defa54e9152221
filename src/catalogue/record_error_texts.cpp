/*
 * Turns a refused record or typed number into one message. The fault chooses the pattern and with
 * it the fields of the error that are read. Where the refused line is quoted, its label is
 * translated and filled on its own first, then put into the message as %1.
 */
#include "catalogue/record_error_texts.h"

#include "model/move_record.h"

namespace zeilade::catalogue {
namespace {

// The refused line, to find it in the file: its number and an excerpt.
std::string LineLabel(const RecordError& error, Translate inLanguage) {
  // The line goes in as the error holds it, with no shortening here.
  return Fill(Text(inLanguage, QT_TRANSLATE_NOOP("texts", "Zeile %1 (\"%2\")")),
              {std::to_string(error.lineNumber()), error.line()});
}

}  // namespace

std::string RecordErrorText(const RecordError& error, Translate inLanguage) {
  switch (error.fault()) {
    case RecordError::Fault::NotANumber:
      return Fill(
          Text(inLanguage, QT_TRANSLATE_NOOP("texts", "''%1'' ist kein gültiger Integer-Wert")),
          {error.text()});
    case RecordError::Fault::GameNumberOutOfRange:
      return Fill(Text(inLanguage, QT_TRANSLATE_NOOP("texts",
                                                     "%1: Die Spielnummer %2 liegt "
                                                     "nicht zwischen 0 und 65535")),
                  {LineLabel(error, inLanguage), std::to_string(error.number())});
    case RecordError::Fault::CellOffBoard:
      return Fill(
          Text(inLanguage, QT_TRANSLATE_NOOP("texts",
                                             "%1: Das Feld %2.%3 liegt nicht auf dem "
                                             "Spielbrett (Spalte 1 bis 14, Reihe 1 bis "
                                             "8)")),
          {LineLabel(error, inLanguage), std::to_string(error.col()), std::to_string(error.row())});
    case RecordError::Fault::TooManyMoves:
      // The limit is taken from MoveRecord, so the message follows a changed capacity.
      return Fill(Text(inLanguage, QT_TRANSLATE_NOOP("texts",
                                                     "Zeile %1: Eine Aufzeichnung "
                                                     "fasst höchstens %2 Züge")),
                  {std::to_string(error.lineNumber()), std::to_string(MoveRecord::kCapacity)});
  }
  // Reached only by a value that has no case above.
  return {};
}

}  // namespace zeilade::catalogue
