#include "catalogue/card_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace zeilade::catalogue {
namespace {

std::string Bracketed(const char* /*context*/, const char* source, const char* /*disambiguation*/) {
  return std::string("[") + source + "]";
}

// Every card of the pack in each form: the screen reader's words, the
// command line's with the ranks up to the ten as numbers, and the short
// form whose width the board's columns rely on.
TEST(CardTexts, NameEveryCardInEachForm) {
  struct Case {
    CardCode card;
    const char* name;
    const char* withNumber;
    const char* shortForm;
  };
  const Case cases[] = {
      {0x12, "Karo Zwei", "Karo 2", "2\u2666"},      {0x2A, "Herz Zehn", "Herz 10", "10\u2665"},
      {0x4B, "Pik Bube", "Pik Bube", "B\u2660"},     {0x8C, "Kreuz Dame", "Kreuz Dame", "D\u2663"},
      {0x1D, "Karo König", "Karo König", "K\u2666"}, {0x8E, "Kreuz Ass", "Kreuz Ass", "A\u2663"},
      {0x27, "Herz Sieben", "Herz 7", "7\u2665"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CardName(c.card), c.name);
    EXPECT_EQ(CardNameWithNumber(c.card), c.withNumber);
    EXPECT_EQ(CardShort(c.card), c.shortForm);
  }
  for (const int suit : {kDiamonds, kHearts, kSpades, kClubs})
    for (int rank = kTwo; rank <= kAce; ++rank) {
      const CardCode card = MakeCard(suit, rank);
      EXPECT_EQ(CardName(card), SuitName(card) + " " + RankName(card));
      EXPECT_EQ(CardShortWidth(card), rank == kTen ? 3 : 2);
    }
  // No card: the gap and codes no card has.
  for (const CardCode code : {CardCode{kEmpty}, CardCode{0x11}, CardCode{0x1F}, CardCode{0x32}}) {
    EXPECT_EQ(CardName(code), "") << int{code};
    EXPECT_EQ(CardNameWithNumber(code), "keine Karte") << int{code};
    EXPECT_EQ(CardShort(code), "--") << int{code};
    EXPECT_EQ(CardShortWidth(code), 2) << int{code};
  }
}

// Each piece of a name is looked up on its own, and the patterns are filled
// in one pass, so a translation may put them in its own order.
TEST(CardTexts, CellNamesAreBuiltFromTranslatedPieces) {
  EXPECT_EQ(CellName(6, 3, 0x4A, CellMark::None), "Reihe 3, Platz 5: Pik Zehn");
  EXPECT_EQ(CellName(1, 2, kEmpty, CellMark::Chosen), "Ass-Spalte, Reihe 2: leer, gewählt");
  EXPECT_EQ(CellName(14, 8, kEmpty, CellMark::Fits), "Reihe 8, Platz 13: Lücke, passt");
  EXPECT_EQ(CellName(6, 3, 0x4A, CellMark::Fits, Bracketed),
            "[[Reihe 3, Platz 5: [[Pik] [Zehn]]], [passt]]");
  EXPECT_EQ(CardNameWithNumber(0x4A, Bracketed), "[[Pik] 10]");
}

}  // namespace
}  // namespace zeilade::catalogue
