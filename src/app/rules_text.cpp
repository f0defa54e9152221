/*
 * Keeps the rules as one German text and cuts it into lines on request. The literal is only marked
 * for translation here; the lookup happens at each call, so the lines follow the translator
 * installed at that moment, and without a translation the German text itself comes back. Context
 * and text together are the key of that lookup: changing a single character loses the translation
 * until the translation files follow. The adjacent literals join into one string, so only "\n"
 * ends a shown line, not a break in the source.
 */
#include "app/rules_text.h"

#include <QCoreApplication>

namespace zeilade {
namespace {

// One text, so that a translation is free to wrap its lines where its own
// sentences need it.
constexpr char kRules[] = QT_TRANSLATE_NOOP(
    "rules",
    "  GROSSE ZEILADE\n"
    "\n"
    "  Ein Spiel mit sehr einfachen Regeln, das dennoch anspruchsvoll ist und nur bei sehr gutem "
    "Spiel\n"
    "  aufgeht, dann aber wohl (fast?) immer: alle der ersten 100 Spiele wurden gelöst.\n"
    "\n"
    "  AUFGABE\n"
    "  Die gemischten Karten liegen offen in 8 Reihen zu je 13 Karten. Sie sollen absteigend "
    "sortiert\n"
    "  werden (A, K, D, B, 10, 9, ... 2), jede Reihe in einer Farbe. Dazu dienen acht Leerstellen; "
    "sie\n"
    "  entstehen, weil die acht Asse links neben das Feld gelegt werden dürfen. Jede andere Karte "
    "muss\n"
    "  passend gelegt werden: hinter die Karte derselben Farbe, die einen Rang höher ist. Für "
    "jede\n"
    "  Leerstelle passen darum immer genau zwei Karten.\n"
    "\n"
    "  TIPP\n"
    "  Möglichst keine Leerstelle hinter einer Zwei entstehen lassen, denn dort kann nichts mehr "
    "angelegt\n"
    "  werden. Die Reihen verlängern, die genau am rechten Rand mit einer Zwei enden.\n"
    "\n"
    "  ZUM SPIEL\n"
    "  Die Leerstellen (das Ziel, grün umrahmt -> GRÜN) und die zu bewegenden Karten (rot umrahmt "
    "-> ROT)\n"
    "  anklicken, in beliebiger Reihenfolge; alternative Karten werden GELB umrahmt. Ein Klick mit "
    "der\n"
    "  rechten Maustaste nimmt Züge zurück, auch mehrmals. Spiele können geladen, gespeichert "
    "(gelöste als\n"
    "  Beweis) oder beim Verfolgen der Tipps auch nur angesehen werden. Da ein Spiel wieder "
    "aufgerufen\n"
    "  werden kann, ohne dass Fehlversuche gezählt werden, und beliebig viele Züge zurückgenommen "
    "werden\n"
    "  können, findet sich eine Lösung meist durch Beobachten und Vermeiden der kritischen "
    "Situationen.\n"
    "  Unter Hilfe/Lösung kann man den Computer eine Lösung suchen lassen, der man danach Schritt "
    "für\n"
    "  Schritt folgen kann, und zwar durch Drücken von 'V'.\n"
    "\n"
    "  VIEL SPASS\n"
    "  P.S. Die Züge, die das Programm als Tipp anbietet, beruhen auf keiner vorausschauenden "
    "Strategie,\n"
    "  sondern auf einer statistischen Bewertung der Lage der Karten. Diese Bewertung wurde mit "
    "Hilfe des\n"
    "  Computers in einem 'evolutiven Verfahren' gefunden.");

}  // namespace

// The context must be the same "rules" as in the mark above. split keeps empty parts, so "\n\n"
// yields an empty string and paragraphs stay apart; a "\n" at the very end would add an empty last
// line.
QStringList RulesText() {
  return QCoreApplication::translate("rules", kRules).split(QLatin1Char('\n'));
}

}  // namespace zeilade
