#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zeilade {

// Why text read as a record, or typed as a number, was refused. The parser
// says only what it found where; the words for the player are the caller's
// (the window's texts, the command line's).
class RecordError : public std::runtime_error {
 public:
  enum class Fault {
    NotANumber,            // `text` is no whole number
    GameNumberOutOfRange,  // the header of line 1 names `number`, outside 0..65535
    CellOffBoard,          // line `lineNumber` names the cell `col`.`row` off the board
    TooManyMoves,          // line `lineNumber` holds a move beyond the record's capacity
  };

  static RecordError NotANumber(std::string_view text);
  static RecordError GameNumberOutOfRange(std::string_view line, int number);
  static RecordError CellOffBoard(std::size_t lineNumber, std::string_view line, int col, int row);
  static RecordError TooManyMoves(std::size_t lineNumber);

  Fault fault() const { return fault_; }
  // The text that should have been a whole number, and the refused line,
  // each as a short excerpt safe to show (safe_text.h), so a huge field
  // costs no huge copy and no control character reaches a terminal.
  const std::string& text() const { return text_; }
  std::size_t lineNumber() const { return lineNumber_; }
  const std::string& line() const { return line_; }
  int number() const { return number_; }
  int col() const { return col_; }
  int row() const { return row_; }

 private:
  explicit RecordError(Fault fault);

  Fault fault_;
  std::string text_;
  std::size_t lineNumber_ = 0;
  std::string line_;
  int number_ = 0;
  int col_ = 0;
  int row_ = 0;
};

}  // namespace zeilade
