/*
 * Each factory builds an error through the private constructor and fills in just the details its
 * fault has; the other fields keep their defaults, so a caller looks at fault() before reading
 * them.
 */
#include "model/record_errors.h"

#include "model/safe_text.h"

namespace zeilade {

// what() is the same for every fault; the details travel in the fields.
RecordError::RecordError(Fault fault) : std::runtime_error("record refused"), fault_(fault) {}

RecordError RecordError::NotANumber(std::string_view text) {
  RecordError error(Fault::NotANumber);
  error.text_ = QuotedExcerpt(text);
  return error;
}

RecordError RecordError::GameNumberOutOfRange(std::string_view line, int number) {
  RecordError error(Fault::GameNumberOutOfRange);
  // The header is the first line, so no line number is passed in.
  error.lineNumber_ = 1;
  error.line_ = QuotedExcerpt(line);
  error.number_ = number;
  return error;
}

RecordError RecordError::CellOffBoard(std::size_t lineNumber, std::string_view line, int col,
                                      int row) {
  RecordError error(Fault::CellOffBoard);
  error.lineNumber_ = lineNumber;
  error.line_ = QuotedExcerpt(line);
  error.col_ = col;
  error.row_ = row;
  return error;
}

RecordError RecordError::TooManyMoves(std::size_t lineNumber) {
  RecordError error(Fault::TooManyMoves);
  error.lineNumber_ = lineNumber;
  return error;
}

}  // namespace zeilade
