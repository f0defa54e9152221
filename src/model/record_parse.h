#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/move_record.h"

namespace zeilade {

// A record read from text and checked line by line, ready to be taken over
// by a game: moves 1..LastMove filled, every entry beyond them 0, MoveIndex 1.
struct ParsedRecord {
  std::uint16_t GameNumber = 0;
  MoveRecord record;

  friend bool operator==(const ParsedRecord&, const ParsedRecord&) = default;
};

// A whole decimal number: an optional sign and at least one digit, nothing
// else (no blanks, no hex), within 32 bits. Throws ConversionError otherwise.
int StrToInt(std::string_view text);

// The header test: the first line begins with exactly "Nr. ".
bool HasRecordHeader(const std::vector<std::string>& lines);

// The stop test: a line is read as a move while it compares greater than
// "0" by character codes. An empty line, "0" itself, or a line starting with
// a blank, hyphen, full stop, slash or control character ends the moves.
bool IsMoveLine(std::string_view line);

// The record held by the lines, or nothing when the header test fails (a
// file that is no record at all, which the game ignores silently). Throws
// ConversionError for a number field that is not a whole number, and
// RecordRefused, naming the line, for a game number outside 0..65535, a cell
// off the board, or more move lines than the record holds. Lines after the
// stop are not looked at.
std::optional<ParsedRecord> ParseRecordLines(const std::vector<std::string>& lines);

}  // namespace zeilade
