/*
 * Builds the verdict line in layers. VerdictText words the kind of verdict, leaving a lost game to
 * LostText, and VerdictLineText puts the refused move in front when the record is full.
 */
#include "catalogue/verdict_line_texts.h"

#include "model/move_record.h"

namespace zeilade::catalogue {
namespace {

// The order of the tests matters: `lastWinnable` is used only once the line was searched, and
// `lineExact` only once a winnable position is known. Each step down allows a more definite
// sentence.
std::string LostText(const Verdict& verdict, Translate inLanguage) {
  if (!verdict.lineSearched)
    return Text(inLanguage, QT_TRANSLATE_NOOP("texts", "Nicht mehr lösbar"));
  // Only a negative number means that no position was proven winnable. 0 is a move number like the
  // others and reads "nach Zug 0" or "bis Zug 0".
  if (verdict.lastWinnable < 0)
    return Text(inLanguage, QT_TRANSLATE_NOOP("texts",
                                              "Nicht mehr lösbar – kein Stand dieses Spiels als "
                                              "lösbar erwiesen"));
  // Where a later position stayed undecided, the position named is proven
  // winnable but may not be the last one.
  if (!verdict.lineExact)
    return Fill(Text(inLanguage, QT_TRANSLATE_NOOP("texts",
                                                   "Nicht mehr lösbar – sicher lösbar bis Zug "
                                                   "%1, danach unentschieden")),
                {std::to_string(verdict.lastWinnable)});
  // The search left no gap here, so the position named is the last winnable one.
  return Fill(Text(inLanguage,
                   QT_TRANSLATE_NOOP("texts", "Nicht mehr lösbar – zuletzt lösbar nach Zug %1")),
              {std::to_string(verdict.lastWinnable)});
}

std::string VerdictText(const Verdict& verdict, Translate inLanguage) {
  switch (verdict.kind) {
    case VerdictKind::Off:
      return {};
    case VerdictKind::Checking:
      return Text(inLanguage, QT_TRANSLATE_NOOP("texts", "Prüfe …"));
    case VerdictKind::Thinking:
      return Text(inLanguage, QT_TRANSLATE_NOOP("texts", "Prüfe weiter …"));
    case VerdictKind::Winnable:
      // The singular needs its own sentence; 2 gives "mit 2 Zügen".
      if (verdict.solutionMoves == 1)
        return Text(inLanguage, QT_TRANSLATE_NOOP("texts", "Lösbar – Lösung mit 1 Zug gefunden"));
      return Fill(
          Text(inLanguage, QT_TRANSLATE_NOOP("texts", "Lösbar – Lösung mit %1 Zügen gefunden")),
          {std::to_string(verdict.solutionMoves)});
    case VerdictKind::Lost:
      // Being out of moves is told first, and what is known about the lost line still follows.
      if (verdict.noMove)
        return Text(inLanguage, QT_TRANSLATE_NOOP("texts", "Keine Züge mehr möglich")) + ". " +
               LostText(verdict, inLanguage);
      return LostText(verdict, inLanguage);
    case VerdictKind::Won:
      return Text(inLanguage, QT_TRANSLATE_NOOP("texts", "Gewonnen"));
    case VerdictKind::Undecided:
      return Text(inLanguage, QT_TRANSLATE_NOOP("texts", "Unentschieden"));
  }
  return {};
}

}  // namespace

std::string VerdictLineText(const Verdict& verdict, Translate inLanguage) {
  // Built before the test because both results contain it.
  std::string text = VerdictText(verdict, inLanguage);
  if (!verdict.recordFull) return text;
  return Fill(Text(inLanguage, QT_TRANSLATE_NOOP("texts",
                                                 "Zug abgelehnt: die Aufzeichnung ist voll (%1 "
                                                 "Züge)")),
              {std::to_string(MoveRecord::kCapacity)}) +
         " – " + text;
}

}  // namespace zeilade::catalogue
