/*
 * Puts card codes and board cells into words for a screen reader and for the terminal. The tables
 * hold German source texts marked for translation; the lookup through `inLanguage` happens only
 * when a text is built. The public functions ask IsCard before they touch a table, because
 * SuitIndex and the rank table take the code's bits unchecked. Patterns such as "%1 %2" are
 * translated as well, so a language can put suit and rank in its own order.
 */
#include "catalogue/card_texts.h"

#include "model/board.h"

namespace zeilade::catalogue {
namespace {

// Indexed by the suit's bit from the diamonds' up.
constexpr const char* kSuits[] = {
    QT_TRANSLATE_NOOP("texts", "Karo"), QT_TRANSLATE_NOOP("texts", "Herz"),
    QT_TRANSLATE_NOOP("texts", "Pik"), QT_TRANSLATE_NOOP("texts", "Kreuz")};
// Keeps the order of kSuits, since SuitIndex serves both tables.
constexpr const char* kSuitSymbols[] = {"\u2666", "\u2665", "\u2660", "\u2663"};

// Indexed by rank: 2 to 13, then the ace at 14.
constexpr const char* kRanks[] = {"",
                                  "",
                                  QT_TRANSLATE_NOOP("texts", "Zwei"),
                                  QT_TRANSLATE_NOOP("texts", "Drei"),
                                  QT_TRANSLATE_NOOP("texts", "Vier"),
                                  QT_TRANSLATE_NOOP("texts", "Fünf"),
                                  QT_TRANSLATE_NOOP("texts", "Sechs"),
                                  QT_TRANSLATE_NOOP("texts", "Sieben"),
                                  QT_TRANSLATE_NOOP("texts", "Acht"),
                                  QT_TRANSLATE_NOOP("texts", "Neun"),
                                  QT_TRANSLATE_NOOP("texts", "Zehn"),
                                  QT_TRANSLATE_NOOP("texts", "Bube"),
                                  QT_TRANSLATE_NOOP("texts", "Dame"),
                                  QT_TRANSLATE_NOOP("texts", "König"),
                                  QT_TRANSLATE_NOOP("texts", "Ass")};

// The suit's index in the tables above; only for a card.
int SuitIndex(CardCode card) {
  // Counts how far the diamonds' bit must be shifted to meet the suit: hearts need one step and
  // give 1. A code without exactly one suit bit would never match and the loop would find no end,
  // so callers ask IsCard first.
  int index = 0;
  while (SuitOf(card) != (kDiamonds << index)) ++index;
  return index;
}

// A card's name from its suit and its rank as given.
std::string Named(CardCode card, const std::string& rank, Translate inLanguage) {
  return Fill(Text(inLanguage, QT_TRANSLATE_NOOP("texts", "%1 %2")),
              {SuitName(card, inLanguage), rank});
}

}  // namespace

bool IsCard(CardCode card) {
  const int suit = SuitOf(card);
  // Comparing with each suit in turn refuses a code with no suit bit as well as one with several.
  const bool oneSuit = suit == kClubs || suit == kSpades || suit == kHearts || suit == kDiamonds;
  return oneSuit && RankOf(card) >= kTwo && RankOf(card) <= kAce;
}

std::string SuitName(CardCode card, Translate inLanguage) {
  if (!IsCard(card)) return {};
  return Text(inLanguage, kSuits[SuitIndex(card)]);
}

std::string RankName(CardCode card, Translate inLanguage) {
  if (!IsCard(card)) return {};
  // The rank is itself the index; IsCard holds it between 2 and 14, clear of the two blank entries
  // and of the table's end.
  return Text(inLanguage, kRanks[RankOf(card)]);
}

std::string CardName(CardCode card, Translate inLanguage) {
  if (!IsCard(card)) return {};
  return Named(card, RankName(card, inLanguage), inLanguage);
}

std::string CardNameWithNumber(CardCode card, Translate inLanguage) {
  if (!IsCard(card)) return Text(inLanguage, QT_TRANSLATE_NOOP("texts", "keine Karte"));
  const int rank = RankOf(card);
  // Rank 10 gives "Herz 10", while rank 11 goes through RankName and gives "Herz Bube".
  return Named(card, rank <= kTen ? std::to_string(rank) : RankName(card, inLanguage), inLanguage);
}

std::string CardShort(CardCode card) {
  if (!IsCard(card)) return "--";
  // The ten in full, the rest by the letter the board shows.
  std::string rank = RankOf(card) == kTen ? "10" : std::string(1, RankLetterOf(card));
  return rank + kSuitSymbols[SuitIndex(card)];
}

int CardShortWidth(CardCode card) {
  if (!IsCard(card)) return 2;
  // Must agree with CardShort: "10♥" takes three columns, "B♠" two, and so does the "--" above.
  return RankOf(card) == kTen ? 3 : 2;
}

std::string CellMarkName(CellMark mark, Translate inLanguage) {
  switch (mark) {
    case CellMark::Chosen:
      return Text(inLanguage, QT_TRANSLATE_NOOP("texts", "gewählt"));
    case CellMark::Fits:
      return Text(inLanguage, QT_TRANSLATE_NOOP("texts", "passt"));
    case CellMark::None:
      break;
  }
  return {};
}

std::string CellName(int col, int row, CardCode card, CellMark mark, Translate inLanguage) {
  std::string name;
  if (col == kAceColumn) {
    const std::string content = card == kEmpty
                                    ? Text(inLanguage, QT_TRANSLATE_NOOP("texts", "leer"))
                                    : CardName(card, inLanguage);
    name = Fill(Text(inLanguage, QT_TRANSLATE_NOOP("texts", "Ass-Spalte, Reihe %1: %2")),
                {std::to_string(row), content});
  } else {
    const std::string content = card == kEmpty
                                    ? Text(inLanguage, QT_TRANSLATE_NOOP("texts", "Lücke"))
                                    : CardName(card, inLanguage);
    // The ace column is not counted as a place, so column 6 is spoken as "Platz 5".
    name = Fill(Text(inLanguage, QT_TRANSLATE_NOOP("texts", "Reihe %1, Platz %2: %3")),
                {std::to_string(row), std::to_string(col - 1), content});
  }
  if (mark == CellMark::None) return name;
  return Fill(Text(inLanguage, QT_TRANSLATE_NOOP("texts", "%1, %2")),
              {name, CellMarkName(mark, inLanguage)});
}

}  // namespace zeilade::catalogue
