/*
 * Turns card codes into German names, short forms for a board and the width of those forms. The
 * functions offered to callers ask IsCard first and have a fixed answer for every other code, so
 * the helpers need not deal with an empty place.
 */
#include "cli/card_names.h"

#include <string_view>

namespace zeilade::cli {
namespace {

std::string_view SuitName(CardCode card) {
  switch (SuitOf(card)) {
    case kClubs:
      return "Kreuz";
    case kSpades:
      return "Pik";
    case kHearts:
      return "Herz";
    // Diamonds: IsCard has ruled out every other suit before this is called.
    default:
      return "Karo";
  }
}

std::string_view SuitSymbol(CardCode card) {
  switch (SuitOf(card)) {
    case kClubs:
      return "\u2663";
    case kSpades:
      return "\u2660";
    case kHearts:
      return "\u2665";
    default:
      return "\u2666";
  }
}

// The rank as the board shows it: the ten in full, the rest by its letter.
std::string RankShort(CardCode card) {
  if (RankOf(card) == kTen) return "10";
  return std::string(1, RankLetterOf(card));
}

std::string RankName(CardCode card) {
  switch (RankOf(card)) {
    case kAce:
      return "Ass";
    case kKing:
      return "König";
    case 12:
      return "Dame";
    case 11:
      return "Bube";
    default:
      // Two to ten, told by their number.
      return std::to_string(RankOf(card));
  }
}

bool IsCard(CardCode card) {
  const int suit = SuitOf(card);
  const bool oneSuit = suit == kClubs || suit == kSpades || suit == kHearts || suit == kDiamonds;
  return oneSuit && RankOf(card) >= kTwo && RankOf(card) <= kAce;
}

}  // namespace

std::string CardName(CardCode card) {
  if (!IsCard(card)) return "keine Karte";
  return std::string(SuitName(card)) + " " + RankName(card);
}

std::string CardShort(CardCode card) {
  if (!IsCard(card)) return "--";
  return RankShort(card) + std::string(SuitSymbol(card));
}

int CardShortWidth(CardCode card) {
  if (!IsCard(card)) return 2;
  // Has to agree with CardShort: "10♥" is two digits and a symbol, any other card one letter or
  // digit and a symbol.
  return RankOf(card) == kTen ? 3 : 2;
}

}  // namespace zeilade::cli
