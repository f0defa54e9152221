#pragma once

#include "platform/colour.h"

namespace zeilade {

inline constexpr Rgb kGreen{0, 128, 0};      // ground; frames drawn over to remove them
inline constexpr Rgb kWhite{255, 255, 255};  // box behind every text
inline constexpr Rgb kBlue{0, 0, 255};       // rank letters
inline constexpr Rgb kRed{255, 0, 0};        // the chosen card
inline constexpr Rgb kLime{0, 255, 0};       // the chosen gap, gaps where the card fits
inline constexpr Rgb kYellow{255, 255, 0};   // the alternatives
// The keyboard cursor: a hue no frame, card or ground uses, drawn on the
// card picture itself, so it never hides a frame and a frame never hides it.
inline constexpr Rgb kCursorColour{255, 0, 255};

}  // namespace zeilade
