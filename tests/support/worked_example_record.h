#pragma once

#include <string>
#include <vector>

#include "model/move_record.h"

namespace zeilade::testing {

// Game 1207 after four legal moves, the first and third into the ace column:
// the record file's example, as a move record, as lines and as file bytes.
inline MoveRecord WorkedExampleRecord() {
  MoveRecord record;
  const PackedCell from[] = {0x41, 0x28, 0xA2, 0xD7}, to[] = {0x11, 0x41, 0x18, 0x28};
  for (int i = 0; i < 4; ++i) {
    record.moveFrom[i + 1] = from[i];
    record.moveTo[i + 1] = to[i];
  }
  record.lastMove = 4;
  record.moveIndex = 5;
  return record;
}

inline const std::vector<std::string> kWorkedExampleLines = {"Nr. 1207", "4.1 -> 1.1", "2.8 -> 4.1",
                                                             "10.2 -> 1.8", "13.7 -> 2.8"};

inline const std::string kWorkedExampleBytes =
    "Nr. 1207\r\n4.1 -> 1.1\r\n2.8 -> 4.1\r\n10.2 -> 1.8\r\n13.7 -> 2.8";

}  // namespace zeilade::testing
