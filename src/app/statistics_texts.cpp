#include "app/statistics_texts.h"

#include <QCoreApplication>
#include <QStringList>
#include <cerrno>
#include <string>

#include "app/texts.h"
#include "files/file_error.h"
#include "model/safe_text.h"

namespace zeilade::texts {
namespace {

QString QuotedPath(const std::string& path) {
  return QString::fromStdString(QuotedExcerpt(path, kQuotedPathCharacters));
}

// Empty when the fault says it all.
QString ReasonText(const stats::StatisticsError& error) {
  switch (error.reason()) {
    case stats::StatisticsReason::FaultAlone:
      break;
    case stats::StatisticsReason::System:
      return SystemReason(error.systemError());
    case stats::StatisticsReason::RowMismatch:
      return QCoreApplication::translate("texts", "Ein Eintrag passt nicht zur Tabelle");
    case stats::StatisticsReason::DatabaseCode:
      return QCoreApplication::translate("texts", "Fehler %1 der Datenbank")
          .arg(error.sqliteCode());
    case stats::StatisticsReason::CannotMoveAside:
      return QCoreApplication::translate("texts", "Sie kann nicht beiseitegelegt werden: %1")
          .arg(SystemReason(error.systemError()));
    case stats::StatisticsReason::NotOrdinaryFile:
      return QCoreApplication::translate("texts", "Das ist keine gewöhnliche Datei");
  }
  return {};
}

const char* FaultSentence(const stats::StatisticsError& error) {
  const stats::StatisticsFault fault = error.fault();
  // Only reading, nothing "cannot be written".
  if (error.reading() &&
      (fault == stats::StatisticsFault::ReadOnly || fault == stats::StatisticsFault::DiskFull ||
       fault == stats::StatisticsFault::Failed))
    return QT_TRANSLATE_NOOP("texts", "Die Statistik \"%1\" kann nicht gelesen werden");
  switch (fault) {
    case stats::StatisticsFault::CannotOpen:
      return QT_TRANSLATE_NOOP("texts", "Die Statistik \"%1\" kann nicht geöffnet werden");
    case stats::StatisticsFault::ReadOnly:
    case stats::StatisticsFault::DiskFull:
      return QT_TRANSLATE_NOOP("texts", "Die Statistik \"%1\" kann nicht geschrieben werden");
    case stats::StatisticsFault::Damaged:
      return QT_TRANSLATE_NOOP("texts", "Die Statistik \"%1\" ist beschädigt");
    case stats::StatisticsFault::NewerSchema:
      return QT_TRANSLATE_NOOP("texts",
                               "Die Statistik \"%1\" stammt von einer neueren Version des Spiels "
                               "und bleibt unverändert");
    case stats::StatisticsFault::OlderSchema:
      return QT_TRANSLATE_NOOP(
          "texts",
          "Die Statistik \"%1\" hat ein älteres Format; das Spiel wandelt sie beim nächsten Start "
          "um");
    case stats::StatisticsFault::Busy:
      return QT_TRANSLATE_NOOP("texts",
                               "Die Statistik \"%1\" wird gerade von einem anderen Programm "
                               "geschrieben");
    case stats::StatisticsFault::Failed:
      break;
  }
  return QT_TRANSLATE_NOOP("texts",
                           "Die Statistik \"%1\" kann nicht gelesen oder geschrieben werden");
}

}  // namespace

QString StatisticsErrorText(const stats::StatisticsError& error) {
  const QString sentence =
      QCoreApplication::translate("texts", FaultSentence(error)).arg(QuotedPath(error.path()));
  // A full disk is always told by its reason, whatever the library said.
  const QString reason =
      error.fault() == stats::StatisticsFault::DiskFull ? SystemReason(ENOSPC) : ReasonText(error);
  return reason.isEmpty() ? sentence : sentence + QStringLiteral(". ") + reason;
}

QString SkippedRowsText(const stats::SkippedRows& rows) {
  QStringList ids;
  for (const std::int64_t id : rows.ids) ids << QString::number(id);
  QString list = ids.join(QStringLiteral(", "));
  if (rows.count > static_cast<std::int64_t>(rows.ids.size())) list += QStringLiteral(", …");
  if (rows.count == 1)
    return QCoreApplication::translate(
               "texts", "Ein Eintrag der Statistik ist unlesbar und wird übergangen (Kennung %1)")
        .arg(list);
  return QCoreApplication::translate(
             "texts",
             "%1 Einträge der Statistik sind unlesbar und werden übergangen (Kennungen %2)")
      .arg(QString::number(rows.count), list);
}

QString StatisticsNoticeText(const stats::StatisticsNotice& notice) {
  if (const auto* stopped = std::get_if<stats::StatisticsStopped>(&notice))
    return QCoreApplication::translate("texts", "Ohne Statistik: %1")
        .arg(StatisticsErrorText(stopped->error));
  if (const auto* unreadable = std::get_if<stats::StatisticsUnreadable>(&notice))
    return StatisticsErrorText(unreadable->error);
  if (std::holds_alternative<stats::StatisticsResumed>(notice))
    return QCoreApplication::translate(
        "texts", "Die Statistik wird wieder geführt; die Spiele seither sind eingetragen");
  if (const auto* skipped = std::get_if<stats::RowsSkipped>(&notice))
    return SkippedRowsText(skipped->rows);
  const auto& moved = std::get<stats::DamagedFileMovedAside>(notice);
  return QCoreApplication::translate(
             "texts",
             "Die Statistik war beschädigt und liegt jetzt unter \"%1\"; eine neue wurde angelegt")
      .arg(QuotedPath(moved.movedTo.string()));
}

QString GameSourceName(stats::GameSource source) {
  switch (source) {
    case stats::GameSource::Chosen:
      return QCoreApplication::translate("texts", "Auswahl", "where a game's number came from");
    case stats::GameSource::File:
      return QCoreApplication::translate("texts", "Datei", "where a game's number came from");
    case stats::GameSource::Clock:
      break;
  }
  return QCoreApplication::translate("texts", "Uhr", "where a game's number came from");
}

QString GameResultName(stats::GameResult result) {
  switch (result) {
    case stats::GameResult::Abandoned:
      return QCoreApplication::translate("texts", "aufgegeben", "how a game ended");
    case stats::GameResult::Unsolvable:
      return QCoreApplication::translate("texts", "nicht mehr lösbar", "how a game ended");
    case stats::GameResult::Won:
      break;
  }
  return QCoreApplication::translate("texts", "gewonnen", "how a game ended");
}

}  // namespace zeilade::texts
