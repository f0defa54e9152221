#include "catalogue/record_error_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zeilade::catalogue {
namespace {

// A translation that shows which texts went through it.
std::string Bracketed(const char* context, const char* source, const char* /*disambiguation*/) {
  return std::string(context) + "[" + source + "]";
}

// What the file held is quoted as it stood: a placeholder in it is never
// filled, whatever the fault, in the German and through a translation.
TEST(RecordErrorTexts, QuoteTheFileWithoutFillingItsPlaceholders) {
  const std::vector<RecordError> errors = {
      RecordError::NotANumber("%1 %2 \x1B]0;owned\x07"),
      RecordError::GameNumberOutOfRange("%2 %1", 70000),
      RecordError::CellOffBoard(2, "%2.%3 -> 1.0 %1", 1, 0),
  };
  for (const RecordError& error : errors) {
    const std::string quoted =
        error.fault() == RecordError::Fault::NotANumber ? error.text() : error.line();
    EXPECT_NE(RecordErrorText(error).find(quoted), std::string::npos) << RecordErrorText(error);
    EXPECT_NE(RecordErrorText(error, Bracketed).find(quoted), std::string::npos);
  }
  EXPECT_EQ(RecordErrorText(errors[2]),
            "Zeile 2 (\"%2.%3 -> 1.0 %1\"): Das Feld 1.0 liegt nicht auf dem Spielbrett (Spalte 1 "
            "bis 14, Reihe 1 bis 8)");
}

// Every piece of a text is looked up in the translation, the line's label
// too, and only the pieces: the numbers and the file's words are not.
TEST(RecordErrorTexts, TranslateEveryPieceAndNoArgument) {
  EXPECT_EQ(RecordErrorText(RecordError::CellOffBoard(3, "2.8 -> 15.1", 15, 1), Bracketed),
            "texts[texts[Zeile 3 (\"2.8 -> 15.1\")]: Das Feld 15.1 liegt nicht auf dem Spielbrett "
            "(Spalte 1 bis 14, Reihe 1 bis 8)]");
  EXPECT_EQ(RecordErrorText(RecordError::TooManyMoves(502), Bracketed),
            "texts[Zeile 502: Eine Aufzeichnung fasst höchstens 500 Züge]");
}

TEST(Fill, ReplacesEachPlaceholderOnceAndLeavesTheRest) {
  struct Case {
    std::string pattern;
    std::string filled;
  };
  const Case cases[] = {
      {"%1 und %2", "a%2 und b%1"},
      {"%2%1", "b%1a%2"},
      {"100% %3 %", "100% %3 %"},  // no third argument, no digit after the sign
      {"%1%", "a%2%"},
  };
  for (const Case& c : cases) EXPECT_EQ(Fill(c.pattern, {"a%2", "b%1"}), c.filled) << c.pattern;
}

}  // namespace
}  // namespace zeilade::catalogue
