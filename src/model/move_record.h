#pragma once

#include <array>
#include <cstdint>

#include "model/board.h"

namespace zeilade {

// The moves of the current game, numbered from 1. Entries 1..LastMove were
// made on the current deal; MoveIndex is the number the next move gets.
// Between operations 1 <= MoveIndex <= LastMove + 1.
struct MoveRecord {
  static constexpr int kCapacity = 500;

  std::array<PackedCell, kCapacity + 1> MoveFrom{};  // [0] unused
  std::array<PackedCell, kCapacity + 1> MoveTo{};    // [0] unused
  std::uint16_t MoveIndex = 1;
  std::uint16_t LastMove = 0;

  bool Full() const { return MoveIndex > kCapacity; }

  friend bool operator==(const MoveRecord&, const MoveRecord&) = default;
};

}  // namespace zeilade
