#pragma once

#include <cstdint>

#include "model/card.h"

namespace zeilade {

// The working record of one hint: the best move met so far and the gap that
// is being scored now.
struct HintScan {
  // Below every score a candidate can reach (the terms never sum below -4200
  // and a gap's base is never negative), so the first candidate always wins.
  static constexpr std::int32_t kNoMove = -9999;

  std::int32_t bestScore = kNoMove;  // without the noise that let it win
  std::uint8_t bestSourceCol = 0;
  std::uint8_t bestSourceRow = 0;
  std::uint8_t bestTargetCol = 0;
  std::uint8_t bestTargetRow = 0;
  std::int32_t gapBase = 0;
  // The card the gap now being scored asks for; for an ace-column gap, the
  // ace now being scored.
  CardCode wantedCard = kEmpty;

  bool HasMove() const { return bestScore > kNoMove; }
};

}  // namespace zeilade
