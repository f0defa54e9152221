#include "app/texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/record_error_text.h"

namespace zeilade {
namespace {

// The window and the command line word a refused record alike, each from
// its own texts: the same line for every fault, whatever the file held,
// placeholders and control characters included.
TEST(Texts, RecordErrorsReadTheSameInTheWindowAndOnTheCommandLine) {
  const std::vector<RecordError> errors = {
      RecordError::NotANumber("12x"),
      RecordError::NotANumber(""),
      RecordError::NotANumber("%1 %2 \x1B]0;owned\x07"),
      RecordError::NotANumber("\u00e4" + std::string(100, '9')),
      RecordError::GameNumberOutOfRange("Nr. 70000", 70000),
      RecordError::GameNumberOutOfRange("Nr. -1", -1),
      RecordError::CellOffBoard(3, "2.8 -> 15.1", 15, 1),
      RecordError::CellOffBoard(2, "%2.%3 -> 1.0 %1", 1, 0),
      RecordError::TooManyMoves(502),
  };
  for (const RecordError& error : errors) {
    const std::string command = cli::RecordErrorText(error);
    EXPECT_FALSE(command.empty());
    EXPECT_EQ(texts::RecordErrorText(error).toStdString(), command);
  }
  EXPECT_EQ(cli::RecordErrorText(errors[7]),
            "Zeile 2 (\"%2.%3 -> 1.0 %1\"): Das Feld 1.0 liegt nicht auf dem Spielbrett (Spalte 1 "
            "bis 14, Reihe 1 bis 8)");
}

}  // namespace
}  // namespace zeilade
