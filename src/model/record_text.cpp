/*
 * Turns a game number and its move history into the lines of a saved record, and the number alone
 * into a file name. RecordLines puts the header first and then calls RecordMoveLine for each move,
 * which unpacks column and row from the packed cells. The lines carry no line ends.
 */
#include "model/record_text.h"

#include <algorithm>

namespace zeilade {

std::string RecordHeaderLine(std::uint16_t gameNumber) {
  return std::string(kRecordHeader) + std::to_string(gameNumber);
}

std::string RecordMoveLine(PackedCell from, PackedCell to) {
  std::string line = std::to_string(PackedColumn(from));
  line += '.';
  line += std::to_string(PackedRow(from));
  line += kRecordArrow;
  line += std::to_string(PackedColumn(to));
  line += '.';
  line += std::to_string(PackedRow(to));
  return line;
}

std::vector<std::string> RecordLines(std::uint16_t gameNumber, const MoveRecord& record) {
  // lastMove never exceeds the capacity between operations; the bound keeps a
  // damaged record from reading past the arrays all the same.
  const int moves = std::min<int>(record.lastMove, MoveRecord::kCapacity);
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(moves) + 1);
  lines.push_back(RecordHeaderLine(gameNumber));
  for (int i = 1; i <= moves; ++i)
    lines.push_back(RecordMoveLine(record.moveFrom[i], record.moveTo[i]));
  return lines;
}

std::string RecordFileName(std::uint16_t gameNumber) {
  // Only five digits overflow: NR0012345.ZLD has 13 characters, so one leading zero goes and no
  // digit is lost.
  std::string name = "NR00" + std::to_string(gameNumber) + ".ZLD";
  while (name.size() > kRecordFileNameLength) name.erase(2, 1);
  return name;
}

}  // namespace zeilade
