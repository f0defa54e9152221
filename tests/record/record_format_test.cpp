/*
 * Holds the text form of a game record to fixed values in both directions: a record becomes a file
 * name, lines and bytes, and lines become a game number and moves. The worked example stands in
 * the middle, so that writing and parsing are measured against the same lines and the same record.
 * In between come the integer reader and the tests for header and stop line, which decide whether
 * a text is a record and where its moves end. Refusals arrive as RecordError and are compared
 * through their German text, so a changed wording fails here too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/record_error_texts.h"
#include "files/text_lines.h"
#include "model/record_errors.h"
#include "model/record_parse.h"
#include "model/record_text.h"
#include "support/worked_example_record.h"

namespace zeilade {
namespace {

using Lines = std::vector<std::string>;

using testing::kWorkedExampleBytes;
using testing::kWorkedExampleLines;
using testing::WorkedExampleRecord;

// Lines, joined bytes and length are compared in turn, so a failure shows whether the moves or the
// joining changed. The 58 bytes are 8 of header, four times CR LF and 42 of moves.
TEST(RecordText, WorkedExampleIsFiftyEightBytes) {
  const Lines lines = RecordLines(1207, WorkedExampleRecord());
  EXPECT_EQ(lines, kWorkedExampleLines);
  const std::string bytes = JoinTextLines(lines);
  EXPECT_EQ(bytes, kWorkedExampleBytes);
  EXPECT_EQ(bytes.size(), 58u);
}

// The writer goes by lastMove alone; moveIndex may stand anywhere without a move being lost from
// the text.
TEST(RecordText, WritesMovesUpToLastMoveWhateverTheBoardShows) {
  MoveRecord record = WorkedExampleRecord();
  record.moveIndex = 2;  // three moves taken back
  EXPECT_EQ(RecordLines(1207, record), kWorkedExampleLines);
  // The old moves are still in the arrays here, yet only the header may come out, with no empty
  // line after it.
  record.lastMove = 0;
  EXPECT_EQ(RecordLines(0, record), Lines{"Nr. 0"});
}

// Two zeros go before the number as long as the whole name fits into 12 characters. 12345 has room
// for one only: NR, 012345 and .ZLD make exactly 12.
TEST(RecordText, FileNameKeepsTwelveCharactersAtMost) {
  const struct {
    std::uint16_t number;
    const char* name;
  } cases[] = {{7, "NR007.ZLD"},       {0, "NR000.ZLD"},        {99, "NR0099.ZLD"},
               {1207, "NR001207.ZLD"}, {12345, "NR012345.ZLD"}, {65535, "NR065535.ZLD"}};
  for (const auto& c : cases) EXPECT_EQ(RecordFileName(c.number), c.name) << c.number;
}

// Leading zeros do not switch to octal. The lowest int is written as a difference, because
// 2147483648 does not fit an int literal that could be negated.
TEST(StrToInt, ReadsWholeDecimalNumbers) {
  const struct {
    const char* text;
    int value;
  } cases[] = {{"0", 0},
               {"1207", 1207},
               {"007", 7},
               {"-5", -5},
               {"+7", 7},
               {"2147483647", 2147483647},
               {"-2147483648", -2147483647 - 1}};
  for (const auto& c : cases) EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
}

// Blanks, hexadecimal forms and a second sign are refused, and so are the first numbers past
// either end of int, which must not wrap round.
TEST(StrToInt, RefusesEverythingElseNamingTheText) {
  for (const char* text : {"", "+", "-", "x", " 5", "5 ", "1x", "0x10", "$10", "1.5", "--1",
                           "2147483648", "-2147483649", "99999999999999999999"}) {
    try {
      StrToInt(text);
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const RecordError& error) {
      EXPECT_EQ(error.fault(), RecordError::Fault::NotANumber);
      EXPECT_EQ(catalogue::RecordErrorText(error),
                "''" + std::string(text) + "'' ist kein gültiger Integer-Wert");
    }
  }
}

TEST(StrToInt, TheRefusalQuotesThroughTheExcerpt) {
  EXPECT_EQ(catalogue::RecordErrorText(RecordError::NotANumber("abc")),
            "''abc'' ist kein gültiger Integer-Wert");
  // A control byte must not reach the screen raw: the escape byte comes out as the four characters
  // \x1B.
  EXPECT_EQ(catalogue::RecordErrorText(RecordError::NotANumber("1\x1B[2J")),
            "''1\\x1B[2J'' ist kein gültiger Integer-Wert");
  // A million sevens shrink to the first 40 and an ellipsis, so a damaged file cannot flood the
  // error box.
  EXPECT_EQ(catalogue::RecordErrorText(RecordError::NotANumber(std::string(1 << 20, '7'))),
            "''" + std::string(40, '7') + "\u2026'' ist kein gültiger Integer-Wert");
}

TEST(RecordParse, HeaderTestWantsExactlyNrDotBlank) {
  for (const Lines& lines :
       {Lines{}, Lines{""}, Lines{"Spiel 1207"}, Lines{" Nr. 1207"}, Lines{"nr. 1207"},
        Lines{"NR. 1207"}, Lines{"Nr.1207"}, Lines{"Nr 1207"}, Lines{"", "Nr. 1207"}}) {
    EXPECT_FALSE(HasRecordHeader(lines));
    // A text without the header gives nullopt, not an exception; callers can thus tell "no record"
    // from "a faulty record".
    EXPECT_EQ(ParseRecordLines(lines), std::nullopt);
  }
  // This test looks no further than the blank. The number behind it is the parser's concern, which
  // throws if it cannot be read.
  EXPECT_TRUE(HasRecordHeader({"Nr. x"}));
}

TEST(RecordParse, HeaderGivesTheWholeGameNumber) {
  const struct {
    const char* header;
    std::uint16_t number;
  } cases[] = {{"Nr. 1207", 1207}, {"Nr. 5", 5}, {"Nr. 0", 0}, {"Nr. 65535", 65535}};
  for (const auto& c : cases) {
    const auto parsed = ParseRecordLines({c.header});
    ASSERT_TRUE(parsed) << c.header;
    EXPECT_EQ(parsed->gameNumber, c.number);
    // A header alone is a complete record: no moves, all fields at their defaults.
    EXPECT_EQ(parsed->record, MoveRecord{});
  }
}

TEST(RecordParse, TakesOverTheWorkedExample) {
  const auto parsed = ParseRecordLines(kWorkedExampleLines);
  ASSERT_TRUE(parsed);
  MoveRecord expected = WorkedExampleRecord();
  // The text does not carry moveIndex, so parsing puts it at 1 whatever it was when the record was
  // written.
  expected.moveIndex = 1;
  EXPECT_EQ(parsed->gameNumber, 1207);
  EXPECT_EQ(parsed->record, expected);  // every entry past move 4 is 0
}

// A line is a move if it sorts after "0". Blank, minus, full stop and slash have codes below the
// digit, "0" itself is equal, and "00" is greater because it is longer. Bytes must compare as
// unsigned, or the umlaut would count as a stop.
TEST(RecordParse, StopTestComparesWithZeroByCharacterCodes) {
  const struct {
    const char* line;
    bool move;
  } cases[] = {{"", false},
               {"0", false},
               {" 4.1 -> 1.1", false},
               {"-1.1 -> 1.1", false},
               {".", false},
               {"/", false},
               {"\t4.1 -> 1.1", false},
               {"\x01", false},
               {"00", true},
               {"0.1", true},
               {"1", true},
               {"4.1 -> 1.1", true},
               {"x", true},
               {"\xC3\xA4", true}};
  for (const auto& c : cases) EXPECT_EQ(IsMoveLine(c.line), c.move) << '"' << c.line << '"';
}

// The last line would be refused as off the board if it were read, so a plain success shows that
// parsing ended at the stop.
TEST(RecordParse, LinesAfterTheStopAreNotRead) {
  for (const char* stop : {"", "0", " ", "-", "/x"}) {
    const auto parsed =
        ParseRecordLines({"Nr. 7", "4.1 -> 1.1", stop, "not a move", "99.99 -> 1.1"});
    ASSERT_TRUE(parsed) << '"' << stop << '"';
    EXPECT_EQ(parsed->record.lastMove, 1);
    EXPECT_EQ(parsed->record.moveFrom[2], 0);
  }
}

// A field runs up to its separator and the last one takes the rest. In "4,1 -> 1.1" the first full
// stop comes after the arrow, so the from-column is "4,1 -> 1"; with a second arrow the to-row is
// "1 -> 2.2".
TEST(RecordParse, BadNumberFieldNamesItsText) {
  const struct {
    Lines lines;
    const char* offending;
  } cases[] = {
      {{"Nr. "}, ""},
      {{"Nr. 12a"}, "12a"},
      {{"Nr. 1207 "}, "1207 "},
      {{"Nr. 7", "4.1 -> 1.1", "2.8 -> 4.x"}, "x"},  // a letter as to-row
      {{"Nr. 7", "4.1 ->1.1"}, ""},                  // no arrow: the from-row is empty
      {{"Nr. 7", "41 -> 11"}, ""},                   // no full stop: the from-column is empty
      {{"Nr. 7", "4,1 -> 1.1"}, "4,1 -> 1"},
      {{"Nr. 7", "4.1 -> 1.1 "}, "1 "},
      {{"Nr. 7", "4.1 -> 1.1 -> 2.2"}, "1 -> 2.2"},
      {{"Nr. 7", "a.1 -> 1.1"}, "a"},
      {{"Nr. 7", "00"}, ""},  // a leading 0 that goes on is a move line
  };
  for (const auto& c : cases) {
    try {
      ParseRecordLines(c.lines);
      ADD_FAILURE() << "accepted " << c.lines.back();
    } catch (const RecordError& error) {
      EXPECT_EQ(catalogue::RecordErrorText(error),
                "''" + std::string(c.offending) + "'' ist kein gültiger Integer-Wert");
    }
  }
}

// These numbers can be read but lie out of range. Their message gives the line, counted from 1
// with the header, and its text.
TEST(RecordParse, RefusesWhatCannotBeReplayedNamingTheLine) {
  const struct {
    Lines lines;
    const char* message;
  } cases[] = {
      {{"Nr. 65536"},
       "Zeile 1 (\"Nr. 65536\"): Die Spielnummer 65536 liegt nicht zwischen 0 und 65535"},
      {{"Nr. -1"}, "Zeile 1 (\"Nr. -1\"): Die Spielnummer -1 liegt nicht zwischen 0 und 65535"},
      {{"Nr. 7", "4.1 -> 1.1", "15.1 -> 1.1"},
       "Zeile 3 (\"15.1 -> 1.1\"): Das Feld 15.1 liegt nicht auf dem Spielbrett (Spalte 1 bis 14, "
       "Reihe 1 bis 8)"},
      {{"Nr. 7", "4.9 -> 1.1"},
       "Zeile 2 (\"4.9 -> 1.1\"): Das Feld 4.9 liegt nicht auf dem Spielbrett (Spalte 1 bis 14, "
       "Reihe 1 bis 8)"},
      {{"Nr. 7", "4.1 -> 1.0"},
       "Zeile 2 (\"4.1 -> 1.0\"): Das Feld 1.0 liegt nicht auf dem Spielbrett (Spalte 1 bis 14, "
       "Reihe 1 bis 8)"},
      {{"Nr. 7", "4.1 -> -1.1"},
       "Zeile 2 (\"4.1 -> -1.1\"): Das Feld -1.1 liegt nicht auf dem Spielbrett (Spalte 1 bis 14, "
       "Reihe 1 bis 8)"},
      // 16 would spill from the row's nibble into the column's.
      {{"Nr. 7", "4.1 -> 1.16"},
       "Zeile 2 (\"4.1 -> 1.16\"): Das Feld 1.16 liegt nicht auf dem Spielbrett (Spalte 1 bis 14, "
       "Reihe 1 bis 8)"},
      {{"Nr. 7", "0.1 -> 1.1"},
       "Zeile 2 (\"0.1 -> 1.1\"): Das Feld 0.1 liegt nicht auf dem Spielbrett (Spalte 1 bis 14, "
       "Reihe 1 bis 8)"},
  };
  for (const auto& c : cases) {
    try {
      ParseRecordLines(c.lines);
      ADD_FAILURE() << "accepted " << c.lines.back();
    } catch (const RecordError& error) {
      EXPECT_EQ(catalogue::RecordErrorText(error), c.message);
    }
  }
}

TEST(RecordParse, HoldsFiveHundredMovesAndRefusesTheNext) {
  Lines lines = {"Nr. 7"};
  for (int i = 0; i < 500; ++i) lines.push_back(i % 2 ? "1.1 -> 1.2" : "1.2 -> 1.1");
  const auto parsed = ParseRecordLines(lines);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->record.lastMove, 500);
  // Move 500 comes from i = 499, which is odd, so it is "1.1 -> 1.2". Column 1 sits in the high
  // nibble and row 2 in the low one, giving 0x12.
  EXPECT_EQ(parsed->record.moveTo[500], 0x12);

  lines.push_back("1.2 -> 1.1");
  try {
    ParseRecordLines(lines);
    ADD_FAILURE() << "accepted 501 moves";
  } catch (const RecordError& error) {
    EXPECT_EQ(error.fault(), RecordError::Fault::TooManyMoves);
    EXPECT_EQ(catalogue::RecordErrorText(error),
              "Zeile 502: Eine Aufzeichnung fasst höchstens 500 Züge");
  }
}

}  // namespace
}  // namespace zeilade
