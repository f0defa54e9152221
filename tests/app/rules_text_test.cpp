/*
 * Pins the layout of the rules text that RulesText returns: its line count, indent and greatest
 * width, and the places of its headings and blank lines.
 */
#include "app/rules_text.h"

#include <gtest/gtest.h>

#include <QString>

namespace zeilade {
namespace {

TEST(RulesText, ThirtyLinesIndentedByTwoBlanksAndAtMost105Characters) {
  const QStringList lines = RulesText();
  // An assertion that stops the test, because the fixed indices below reach up to 26.
  ASSERT_EQ(lines.size(), 30);
  EXPECT_EQ(lines[0], "  GROSSE ZEILADE");
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString& line = lines[i];
    EXPECT_LE(line.size(), 105) << "line " << i + 1;
    if (!line.isEmpty()) {
      EXPECT_TRUE(line.startsWith(QStringLiteral("  "))) << "line " << i + 1;
    }
  }
  // The section headings stand where the player expects them.
  EXPECT_EQ(lines[5], "  AUFGABE");
  EXPECT_EQ(lines[12], "  TIPP");
  EXPECT_EQ(lines[16], "  ZUM SPIEL");
  EXPECT_EQ(lines[26], "  VIEL SPASS");
  for (int empty : {1, 4, 11, 15, 25}) EXPECT_TRUE(lines[empty].isEmpty()) << "line " << empty + 1;
}

}  // namespace
}  // namespace zeilade
