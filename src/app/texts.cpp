#include "app/texts.h"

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

QString InfoTitle() {
  return QStringLiteral("Informationen");
}

QString InfoText() {
  return QStringLiteral("Große Zeilade für Windows \r\nVersion 2004-07-13");
}

QString ErrorBoxText(const QString& failure) {
  return failure + QLatin1Char('.');
}

}  // namespace zeilade::texts
