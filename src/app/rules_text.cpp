#include "app/rules_text.h"

namespace zeilade {

const std::array<std::string_view, 30>& RulesText() {
  static constexpr std::array<std::string_view, 30> kLines = {
      "  GROSSE ZEILADE",
      "",
      "  Ein Spiel mit sehr einfachen Regeln, das dennoch anspruchsvoll ist und nur bei sehr gutem "
      "Spiel",
      "  aufgeht, dann aber wohl (fast?) immer: alle der ersten 100 Spiele wurden gelöst.",
      "",
      "  AUFGABE",
      "  Die gemischten Karten liegen offen in 8 Reihen zu je 13 Karten. Sie sollen absteigend "
      "sortiert",
      "  werden (A, K, D, B, 10, 9, ... 2), jede Reihe in einer Farbe. Dazu dienen acht "
      "Leerstellen; sie",
      "  entstehen, weil die acht Asse links neben das Feld gelegt werden dürfen. Jede andere "
      "Karte muss",
      "  passend gelegt werden: hinter die Karte derselben Farbe, die einen Rang höher ist. Für "
      "jede",
      "  Leerstelle passen darum immer genau zwei Karten.",
      "",
      "  TIPP",
      "  Möglichst keine Leerstelle hinter einer Zwei entstehen lassen, denn dort kann nichts mehr "
      "angelegt",
      "  werden. Die Reihen verlängern, die genau am rechten Rand mit einer Zwei enden.",
      "",
      "  ZUM SPIEL",
      "  Die Leerstellen (das Ziel, grün umrahmt -> GRÜN) und die zu bewegenden Karten (rot "
      "umrahmt -> ROT)",
      "  anklicken, in beliebiger Reihenfolge; alternative Karten werden GELB umrahmt. Ein Klick "
      "mit der",
      "  rechten Maustaste nimmt Züge zurück, auch mehrmals. Spiele können geladen, gespeichert "
      "(gelöste als",
      "  Beweis) oder beim Verfolgen der Tipps auch nur angesehen werden. Da ein Spiel wieder "
      "aufgerufen",
      "  werden kann, ohne dass Fehlversuche gezählt werden, und beliebig viele Züge "
      "zurückgenommen werden",
      "  können, findet sich eine Lösung meist durch Beobachten und Vermeiden der kritischen "
      "Situationen.",
      "  Unter Hilfe/Lösung kann man den Computer eine Lösung suchen lassen, der man danach "
      "Schritt für",
      "  Schritt folgen kann, und zwar durch Drücken von 'V'.",
      "",
      "  VIEL SPASS",
      "  P.S. Die Züge, die das Programm als Tipp anbietet, beruhen auf keiner vorausschauenden "
      "Strategie,",
      "  sondern auf einer statistischen Bewertung der Lage der Karten. Diese Bewertung wurde mit "
      "Hilfe des",
      "  Computers in einem 'evolutiven Verfahren' gefunden.",
  };
  return kLines;
}

}  // namespace zeilade
