#include "catalogue/verdict_line_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace zeilade::catalogue {
namespace {

std::string Bracketed(const char* context, const char* source, const char* /*disambiguation*/) {
  return std::string(context) + "[" + source + "]";
}

// Every choice the line makes: the kind, one move or many, the line of play
// searched or not, exactly or with an undecided tail, no move left, and the
// full record leading whatever the verdict says.
TEST(VerdictLineTexts, WordEveryVerdictInGerman) {
  struct Case {
    Verdict verdict;
    const char* line;
  };
  const Case cases[] = {
      {{.kind = VerdictKind::Off}, ""},
      {{.kind = VerdictKind::Checking}, "Prüfe …"},
      {{.kind = VerdictKind::Thinking}, "Prüfe weiter …"},
      {{.kind = VerdictKind::Winnable, .solutionMoves = 1}, "Lösbar – Lösung mit 1 Zug gefunden"},
      {{.kind = VerdictKind::Winnable, .solutionMoves = 131},
       "Lösbar – Lösung mit 131 Zügen gefunden"},
      {{.kind = VerdictKind::Lost}, "Nicht mehr lösbar"},
      {{.kind = VerdictKind::Lost, .lineSearched = true},
       "Nicht mehr lösbar – kein Stand dieses Spiels als lösbar erwiesen"},
      {{.kind = VerdictKind::Lost, .lineSearched = true, .lastWinnable = 0},
       "Nicht mehr lösbar – zuletzt lösbar nach Zug 0"},
      {{.kind = VerdictKind::Lost, .lineSearched = true, .lastWinnable = 37, .lineExact = false},
       "Nicht mehr lösbar – sicher lösbar bis Zug 37, danach unentschieden"},
      {{.kind = VerdictKind::Lost, .noMove = true, .lineSearched = true, .lastWinnable = 12},
       "Keine Züge mehr möglich. Nicht mehr lösbar – zuletzt lösbar nach Zug 12"},
      {{.kind = VerdictKind::Won}, "Gewonnen"},
      {{.kind = VerdictKind::Undecided}, "Unentschieden"},
      {{.kind = VerdictKind::Winnable, .solutionMoves = 2, .recordFull = true},
       "Zug abgelehnt: die Aufzeichnung ist voll (500 Züge) – Lösbar – Lösung mit 2 Zügen "
       "gefunden"},
  };
  for (const Case& c : cases) EXPECT_EQ(VerdictLineText(c.verdict), c.line);
}

// Every piece goes through the translation; the numbers are filled in after it
// and the joints between the pieces are no text of their own.
TEST(VerdictLineTexts, TranslateEveryPieceAndNoNumber) {
  EXPECT_EQ(VerdictLineText({.kind = VerdictKind::Lost,
                             .noMove = true,
                             .lineSearched = true,
                             .lastWinnable = 4,
                             .recordFull = true},
                            Bracketed),
            "texts[Zug abgelehnt: die Aufzeichnung ist voll (500 Züge)] – texts[Keine Züge mehr "
            "möglich]. texts[Nicht mehr lösbar – zuletzt lösbar nach Zug 4]");
}

}  // namespace
}  // namespace zeilade::catalogue
