#include "app/texts.h"

#include <QCoreApplication>
#include <cstring>

#include "files/failure_text.h"
#include "model/move_record.h"

namespace zeilade::texts {
namespace {

QString Blanks(int count) {
  return QString(count, QLatin1Char(' '));
}

QString MoveCaption(int blanks, std::uint16_t gameNumber, int number, int progress) {
  return Blanks(blanks) +
         QStringLiteral("Spiel %1/%2(%3)").arg(gameNumber).arg(number).arg(progress);
}

}  // namespace

QString MenuCaption(const char* item) {
  struct Caption {
    const char* item;
    const char* text;
  };
  static constexpr Caption kCaptions[] = {
      {"gameMenu", QT_TRANSLATE_NOOP("menu", "&Spiel")},
      {"undoMove", QT_TRANSLATE_NOOP("menu", "Zug &zurueck")},
      {"openRecord", QT_TRANSLATE_NOOP("menu", "&Oeffnen")},
      {"saveRecord", QT_TRANSLATE_NOOP("menu", "&Speichern")},
      {"restartGame", QT_TRANSLATE_NOOP("menu", "Zurück zum Spiel&anfang")},
      {"newGame", QT_TRANSLATE_NOOP("menu", "&Neues Spiel")},
      {"chooseGameNumber", QT_TRANSLATE_NOOP("menu", "Spiel-Nr. aus&wählen")},
      {"quit", QT_TRANSLATE_NOOP("menu", "Be&enden")},
      {"info", QT_TRANSLATE_NOOP("menu", "&Info")},
      {"helpMenu", QT_TRANSLATE_NOOP("menu", "&Hilfe")},
      {"showRules", QT_TRANSLATE_NOOP("menu", "&Regeln")},
      {"runSolver", QT_TRANSLATE_NOOP("menu", "&Lösung? dauert...")},
      {"backToWinnable", QT_TRANSLATE_NOOP("menu", "&Zum letzten lösbaren Stand")},
      {"solutionMove", QT_TRANSLATE_NOOP("menu", "Lösun&gszug")},
      {"showVerdict", QT_TRANSLATE_NOOP("menu", "&Lösbarkeit anzeigen")},
      {"optionsMenu", QT_TRANSLATE_NOOP("menu", "&Optionen")},
      {"spacer", QT_TRANSLATE_NOOP("menu", "  ")},
      {"barUndo", QT_TRANSLATE_NOOP("menu", "<- &zurück")},
      {"redo", QT_TRANSLATE_NOOP("menu", "    &vor ->")},
      {"hint", QT_TRANSLATE_NOOP("menu", "      &Tipp")},
  };
  for (const Caption& caption : kCaptions)
    if (std::strcmp(caption.item, item) == 0)
      return QCoreApplication::translate("menu", caption.text);
  return {};
}

QString WindowTitle() {
  return QStringLiteral("   GROSSE ZEILADE");
}

QString CaptionAfterDeal(std::uint16_t gameNumber) {
  return Blanks(21) + QStringLiteral("Spiel-Nr. %1").arg(gameNumber);
}

QString CaptionAfterMove(std::uint16_t gameNumber, int moveNumber, int progressBefore) {
  return MoveCaption(30, gameNumber, moveNumber, progressBefore);
}

QString CaptionAfterUndo(std::uint16_t gameNumber, int cursor, int progress) {
  return MoveCaption(18, gameNumber, cursor, progress);
}

QString Finished() {
  return QStringLiteral(" FERTIG! ");
}

QString NoMoveLeft() {
  return QStringLiteral("Sorry - nichts geht mehr");
}

namespace {

QString LostText(const Verdict& verdict) {
  if (!verdict.lineSearched) return QCoreApplication::translate("texts", "Nicht mehr lösbar");
  if (verdict.lastWinnable < 0)
    return QCoreApplication::translate("texts",
                                       "Nicht mehr lösbar – kein Stand dieses Spiels als lösbar "
                                       "erwiesen");
  // Where a later position stayed undecided, the position named is proven
  // winnable but may not be the last one.
  if (!verdict.lineExact)
    return QCoreApplication::translate("texts",
                                       "Nicht mehr lösbar – sicher lösbar bis Zug %1, danach "
                                       "unentschieden")
        .arg(verdict.lastWinnable);
  return QCoreApplication::translate("texts", "Nicht mehr lösbar – zuletzt lösbar nach Zug %1")
      .arg(verdict.lastWinnable);
}

QString VerdictText(const Verdict& verdict) {
  switch (verdict.kind) {
    case VerdictKind::Off:
      return {};
    case VerdictKind::Checking:
      return QCoreApplication::translate("texts", "Prüfe …");
    case VerdictKind::Winnable:
      if (verdict.solutionMoves == 1)
        return QCoreApplication::translate("texts", "Lösbar – Lösung mit 1 Zug gefunden");
      return QCoreApplication::translate("texts", "Lösbar – Lösung mit %1 Zügen gefunden")
          .arg(verdict.solutionMoves);
    case VerdictKind::Lost:
      if (verdict.noMove)
        return QCoreApplication::translate("texts", "Keine Züge mehr möglich") +
               QStringLiteral(". ") + LostText(verdict);
      return LostText(verdict);
    case VerdictKind::Won:
      return QCoreApplication::translate("texts", "Gewonnen");
    case VerdictKind::Undecided:
      return QCoreApplication::translate("texts", "Unentschieden");
  }
  return {};
}

}  // namespace

QString VerdictLineText(const Verdict& verdict) {
  const QString text = VerdictText(verdict);
  if (!verdict.recordFull) return text;
  return QCoreApplication::translate("texts", "Zug abgelehnt: die Aufzeichnung ist voll (%1 Züge)")
             .arg(MoveRecord::kCapacity) +
         QStringLiteral(" – ") + text;
}

QString InfoTitle() {
  return QStringLiteral("Informationen");
}

QString InfoText() {
  return QStringLiteral("Große Zeilade für Windows \r\nVersion 2004-07-13");
}

namespace {

QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The refused line, to find it in the file: its number and an excerpt.
QString LineLabel(const RecordError& error) {
  return QStringLiteral("Zeile %1 (\"%2\")")
      .arg(QString::number(error.lineNumber()), FromUtf8(error.line()));
}

}  // namespace

QString RecordErrorText(const RecordError& error) {
  // Several arguments in one arg() call: a quoted "%2" is never replaced.
  switch (error.fault()) {
    case RecordError::Fault::NotANumber:
      return QStringLiteral("''%1'' ist kein gültiger Integer-Wert").arg(FromUtf8(error.text()));
    case RecordError::Fault::GameNumberOutOfRange:
      return QStringLiteral("%1: Die Spielnummer %2 liegt nicht zwischen 0 und 65535")
          .arg(LineLabel(error), QString::number(error.number()));
    case RecordError::Fault::CellOffBoard:
      return QStringLiteral(
                 "%1: Das Feld %2.%3 liegt nicht auf dem Spielbrett (Spalte 1 bis 14, Reihe 1 bis "
                 "8)")
          .arg(LineLabel(error), QString::number(error.col()), QString::number(error.row()));
    case RecordError::Fault::TooManyMoves:
      return QStringLiteral("Zeile %1: Eine Aufzeichnung fasst höchstens %2 Züge")
          .arg(QString::number(error.lineNumber()), QString::number(MoveRecord::kCapacity));
  }
  return {};
}

QString CurrentErrorBoxText() {
  QString failure;
  try {
    throw;
  } catch (const RecordError& error) {
    failure = RecordErrorText(error);
  } catch (...) {
    // Out of memory or a library's English text too ends as a German box.
    failure = FromUtf8(CurrentFailureText());
  }
  return failure + QLatin1Char('.');
}

}  // namespace zeilade::texts
