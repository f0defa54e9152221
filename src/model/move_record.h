#pragma once

#include <array>
#include <cstdint>

#include "model/board.h"

namespace zeilade {

// The moves of the current game, numbered from 1. Entries 1..lastMove were
// made on the current deal; moveIndex is the number the next move gets.
// Between operations 1 <= moveIndex <= lastMove + 1.
struct MoveRecord {
  static constexpr int kCapacity = 500;

  std::array<PackedCell, kCapacity + 1> moveFrom{};  // [0] unused
  std::array<PackedCell, kCapacity + 1> moveTo{};    // [0] unused
  std::uint16_t moveIndex = 1;
  std::uint16_t lastMove = 0;

  bool Full() const { return moveIndex > kCapacity; }

  friend bool operator==(const MoveRecord&, const MoveRecord&) = default;
};

}  // namespace zeilade
