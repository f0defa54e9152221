#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/move_record.h"

namespace zeilade {

// A record read from text and checked line by line, ready to be taken over
// by a game: moves 1..lastMove filled, every entry beyond them 0, moveIndex 1.
struct ParsedRecord {
  std::uint16_t gameNumber = 0;
  MoveRecord record;

  friend bool operator==(const ParsedRecord&, const ParsedRecord&) = default;
};

// A whole decimal number: an optional sign and at least one digit, nothing
// else (no blanks, no hex), within 32 bits. Throws RecordError::NotANumber
// otherwise.
int StrToInt(std::string_view text);

// The header test: the first line begins with exactly "Nr. ".
bool HasRecordHeader(const std::vector<std::string>& lines);

// The stop test: a line is read as a move while it compares greater than
// "0" by character codes. An empty line, "0" itself, or a line starting with
// a blank, hyphen, full stop, slash or control character ends the moves.
bool IsMoveLine(std::string_view line);

// The largest file read as a record. The longest record the game writes,
// 500 moves of "14.8 -> 14.8", takes about 7 KB, twice that as UTF-16; the
// rest is slack for leading zeros and whatever follows the last move.
inline constexpr std::size_t kRecordFileMaxBytes = std::size_t{1} << 20;

// True while the lines read so far leave the record open: the header test
// holds and every line after it passed the stop test, up to one line more
// than the record holds. The lines after that are never looked at, so a
// reader may stop there and parse the same record.
bool RecordWantsMoreLines(const std::vector<std::string>& linesSoFar);

// The record held by the lines, or nothing when the header test fails (a
// file that is no record at all, which the game ignores silently). Throws a
// RecordError: NotANumber for a number field that is not a whole number, and,
// naming the line, GameNumberOutOfRange, CellOffBoard or TooManyMoves. Lines
// after the stop are not looked at.
std::optional<ParsedRecord> ParseRecordLines(const std::vector<std::string>& lines);

}  // namespace zeilade
