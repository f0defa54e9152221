#pragma once

#include <array>
#include <cstdint>

namespace zeilade {

// One card in one byte: exactly one suit bit in the high nibble, the rank
// 2..14 in the low nibble, 0 for an empty cell. Because suit and rank share
// the byte, the card one rank lower in the same suit (the follower) is
// simply code - 1, and the leader code + 1.
using CardCode = std::uint8_t;

inline constexpr CardCode kEmpty = 0;

inline constexpr std::uint8_t kClubs = 0x80;
inline constexpr std::uint8_t kSpades = 0x40;
inline constexpr std::uint8_t kHearts = 0x20;
inline constexpr std::uint8_t kDiamonds = 0x10;

inline constexpr int kTwo = 2;
inline constexpr int kTen = 10;
inline constexpr int kKing = 13;
inline constexpr int kAce = 14;

constexpr int RankOf(CardCode code) {
  return code & 0x0F;
}
constexpr int SuitOf(CardCode code) {
  return code & 0xF0;
}
constexpr CardCode MakeCard(int suitBit, int rank) {
  return static_cast<CardCode>(suitBit + rank);
}

// Columns where a card of a given rank stands in a finished row (ace in the
// ace column) and in the ordered layout (ace in column 2).
constexpr int HomeColumn(int rank) {
  return 15 - rank;
}
constexpr int EdgeColumn(int rank) {
  return 16 - rank;
}

// The letter shown for a rank, indexed by rank - 1 (1..13). The ten is
// stored as '0'; the painter shows "10" for it.
inline constexpr std::array<char, 14> RankLetter = {'\0', '2', '3', '4', '5', '6', '7',
                                                    '8',  '9', '0', 'B', 'D', 'K', 'A'};

// The letter of a card; a blank for an empty cell or a code that is no card.
constexpr char RankLetterOf(CardCode code) {
  const int rank = RankOf(code);
  return rank >= kTwo && rank <= kAce ? RankLetter[rank - 1] : ' ';
}

}  // namespace zeilade
