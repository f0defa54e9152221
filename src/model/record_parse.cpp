#include "model/record_parse.h"

#include <cstdint>
#include <limits>

#include "model/board.h"
#include "model/record_errors.h"
#include "model/record_text.h"

namespace zeilade {
namespace {

// Cuts the text before the first `separator` off `rest` and returns it; the
// separator goes with it. Without the separator the field is empty and the
// rest stays whole, so the empty field is what the conversion error names.
std::string_view TakeField(std::string_view& rest, std::string_view separator) {
  const std::size_t at = rest.find(separator);
  if (at == std::string_view::npos) return {};
  const std::string_view field = rest.substr(0, at);
  rest.remove_prefix(at + separator.size());
  return field;
}

void RequireOnBoard(int col, int row, std::size_t lineNumber, std::string_view line) {
  if (IsOnBoard(col, row)) return;
  throw RecordError::CellOffBoard(lineNumber, line, col, row);
}

struct ParsedMove {
  PackedCell from;
  PackedCell to;
};

ParsedMove ParseMoveLine(std::string_view line, std::size_t lineNumber) {
  std::string_view rest = line;
  const std::string_view fromCol = TakeField(rest, ".");
  const std::string_view fromRow = TakeField(rest, kRecordArrow);
  const std::string_view toCol = TakeField(rest, ".");
  const std::string_view toRow = rest;
  // Converted in the order they stand, so the first bad field is the one named.
  const int fc = StrToInt(fromCol), fr = StrToInt(fromRow);
  const int tc = StrToInt(toCol), tr = StrToInt(toRow);
  RequireOnBoard(fc, fr, lineNumber, line);
  RequireOnBoard(tc, tr, lineNumber, line);
  return {PackCell(fc, fr), PackCell(tc, tr)};
}

}  // namespace

int StrToInt(std::string_view text) {
  std::size_t pos = 0;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
  if (pos == text.size()) throw RecordError::NotANumber(text);
  // One beyond int's range in magnitude, so INT_MIN parses too.
  const std::int64_t limit = std::int64_t{std::numeric_limits<int>::max()} + (negative ? 1 : 0);
  std::int64_t value = 0;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (c < '0' || c > '9') throw RecordError::NotANumber(text);
    value = value * 10 + (c - '0');
    if (value > limit) throw RecordError::NotANumber(text);
  }
  return static_cast<int>(negative ? -value : value);
}

bool HasRecordHeader(const std::vector<std::string>& lines) {
  return !lines.empty() && lines.front().starts_with(kRecordHeader);
}

bool IsMoveLine(std::string_view line) {
  // Character codes compared as unsigned bytes: bytes above 127 sort after "0".
  if (line.empty()) return false;
  const auto first = static_cast<unsigned char>(line.front());
  if (first != '0') return first > '0';
  return line.size() > 1;
}

bool RecordWantsMoreLines(const std::vector<std::string>& linesSoFar) {
  if (linesSoFar.empty()) return true;
  if (!HasRecordHeader(linesSoFar)) return false;
  if (linesSoFar.size() == 1) return true;
  if (!IsMoveLine(linesSoFar.back())) return false;
  // One move line beyond the record's capacity, so that the parser can name
  // it as the line too many.
  return linesSoFar.size() < 1 + MoveRecord::kCapacity + 1;
}

std::optional<ParsedRecord> ParseRecordLines(const std::vector<std::string>& lines) {
  if (!HasRecordHeader(lines)) return std::nullopt;

  ParsedRecord parsed;
  const std::string& header = lines.front();
  const int gameNumber = StrToInt(std::string_view(header).substr(kRecordHeader.size()));
  if (gameNumber < 0 || gameNumber > std::numeric_limits<std::uint16_t>::max())
    throw RecordError::GameNumberOutOfRange(header, gameNumber);
  parsed.gameNumber = static_cast<std::uint16_t>(gameNumber);

  int moves = 0;
  // Line i + 1 (1-based) holds move i.
  for (std::size_t at = 1; at < lines.size() && IsMoveLine(lines[at]); ++at) {
    if (moves == MoveRecord::kCapacity) throw RecordError::TooManyMoves(at + 1);
    const ParsedMove move = ParseMoveLine(lines[at], at + 1);
    ++moves;
    parsed.record.moveFrom[moves] = move.from;
    parsed.record.moveTo[moves] = move.to;
  }
  parsed.record.lastMove = static_cast<std::uint16_t>(moves);
  parsed.record.moveIndex = 1;
  return parsed;
}

}  // namespace zeilade
