#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/board.h"
#include "model/move_record.h"

namespace zeilade {

// The text of a game record: a header with the game number, then one line
// per move. Loading and saving, and the checking tool, share these so that
// what the game writes is exactly what it reads.
inline constexpr std::string_view kRecordHeader = "Nr. ";
inline constexpr std::string_view kRecordArrow = " -> ";
inline constexpr std::size_t kRecordFileNameLength = 12;

// "Nr. 1207".
std::string RecordHeaderLine(std::uint16_t gameNumber);

// "10.2 -> 1.8" for the move from 0xA2 to 0x18.
std::string RecordMoveLine(PackedCell from, PackedCell to);

// The header and the lines of moves 1..lastMove: moves taken back are kept,
// so the file holds the whole line of play whatever position is shown.
std::vector<std::string> RecordLines(std::uint16_t gameNumber, const MoveRecord& record);

// "NR00" + number + ".ZLD", losing its third character while longer than 12:
// 7 -> NR007.ZLD, 1207 -> NR001207.ZLD, 12345 -> NR012345.ZLD.
std::string RecordFileName(std::uint16_t gameNumber);

}  // namespace zeilade
