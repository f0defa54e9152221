/*
 * Words the statistics' errors, notices and game values in German for the command line. An error
 * becomes the quoted path, a predicate from FaultWords and, where there is one, a reason from
 * ReasonText. StatisticsNoticeText chooses by the alternative the notice holds and builds on
 * StatisticsErrorText and SkippedRowsText. The functions keep no state, and the texts carry no
 * final full stop.
 */
#include "cli/statistics_texts.h"

#include <cerrno>

#include "cli/failure_text.h"
#include "files/file_error.h"
#include "model/safe_text.h"

namespace zeilade::cli {
namespace {

// Empty when the fault says it all.
std::string ReasonText(const stats::StatisticsError& error) {
  // The reason decides which field of the error is read: systemError() for System and
  // CannotMoveAside, sqliteCode() for DatabaseCode. The text has no leading separator, since the
  // caller adds one only when there is something to say.
  switch (error.reason()) {
    case stats::StatisticsReason::FaultAlone:
      break;
    case stats::StatisticsReason::System:
      return SystemReason(error.systemError());
    case stats::StatisticsReason::RowMismatch:
      return "Ein Eintrag passt nicht zur Tabelle";
    case stats::StatisticsReason::DatabaseCode:
      return "Fehler " + std::to_string(error.sqliteCode()) + " der Datenbank";
    case stats::StatisticsReason::CannotMoveAside:
      return "Sie kann nicht beiseitegelegt werden: " + SystemReason(error.systemError());
    case stats::StatisticsReason::NotOrdinaryFile:
      return "Das ist keine gewöhnliche Datei";
  }
  return {};
}

// Gives only the predicate; the caller supplies "Die Statistik" and the path as its subject. The
// views point to string literals and so stay valid.
std::string_view FaultWords(const stats::StatisticsError& error) {
  const stats::StatisticsFault fault = error.fault();
  // Only reading, nothing "cannot be written".
  if (error.reading() &&
      (fault == stats::StatisticsFault::ReadOnly || fault == stats::StatisticsFault::DiskFull ||
       fault == stats::StatisticsFault::Failed))
    return "kann nicht gelesen werden";
  switch (fault) {
    case stats::StatisticsFault::CannotOpen:
      return "kann nicht geöffnet werden";
    // Both share one wording; the reason appended by StatisticsErrorText tells them apart.
    case stats::StatisticsFault::ReadOnly:
    case stats::StatisticsFault::DiskFull:
      return "kann nicht geschrieben werden";
    case stats::StatisticsFault::Damaged:
      return "ist beschädigt";
    case stats::StatisticsFault::NewerSchema:
      return "stammt von einer neueren Version des Spiels und bleibt unverändert";
    case stats::StatisticsFault::OlderSchema:
      return "hat ein älteres Format; das Spiel wandelt sie beim nächsten Start um";
    case stats::StatisticsFault::Busy:
      return "wird gerade von einem anderen Programm geschrieben";
    // Reached only when the error did not arise while reading, as that case has returned above;
    // hence the wording that leaves both open.
    case stats::StatisticsFault::Failed:
      break;
  }
  return "kann nicht gelesen oder geschrieben werden";
}

}  // namespace

std::string StatisticsErrorText(const stats::StatisticsError& error) {
  std::string text = "Die Statistik \"" + QuotedExcerpt(error.path(), kQuotedPathCharacters) +
                     "\" " + std::string(FaultWords(error));
  // A full disk is always told by its reason, whatever the library said.
  const std::string reason =
      error.fault() == stats::StatisticsFault::DiskFull ? SystemReason(ENOSPC) : ReasonText(error);
  // A Damaged fault with reason FaultAlone ends after "ist beschädigt"; with RowMismatch the text
  // goes on with ". Ein Eintrag passt nicht zur Tabelle".
  if (!reason.empty()) text += ". " + reason;
  return text;
}

std::string SkippedRowsText(const stats::SkippedRows& rows) {
  std::string ids;
  for (const std::int64_t id : rows.ids) ids += (ids.empty() ? "" : ", ") + std::to_string(id);
  // `ids` may list fewer rows than `count` tells, and the ellipsis marks the rest: count 5 with
  // ids 17 and 18 gives "17, 18, …".
  if (rows.count > static_cast<std::int64_t>(rows.ids.size())) ids += ", …";
  // A single row needs its own sentence, as noun, verbs and "Kennung" all change in the singular.
  if (rows.count == 1)
    return "Ein Eintrag der Statistik ist unlesbar und wird übergangen (Kennung " + ids + ")";
  return std::to_string(rows.count) +
         " Einträge der Statistik sind unlesbar und werden übergangen (Kennungen " + ids + ")";
}

std::string StatisticsNoticeText(const stats::StatisticsNotice& notice) {
  // Stopped and unreadable statistics carry the same kind of error; only the prefix tells the user
  // that the game goes on without them.
  if (const auto* stopped = std::get_if<stats::StatisticsStopped>(&notice))
    return "Ohne Statistik: " + StatisticsErrorText(stopped->error);
  if (const auto* unreadable = std::get_if<stats::StatisticsUnreadable>(&notice))
    return StatisticsErrorText(unreadable->error);
  if (std::holds_alternative<stats::StatisticsResumed>(notice))
    return "Die Statistik wird wieder geführt; die Spiele seither sind eingetragen";
  if (const auto* skipped = std::get_if<stats::RowsSkipped>(&notice))
    return SkippedRowsText(skipped->rows);
  // The last alternative is taken without a test. An alternative added to the notice needs its own
  // branch above, or std::get throws std::bad_variant_access here.
  const auto& moved = std::get<stats::DamagedFileMovedAside>(notice);
  return "Die Statistik war beschädigt und liegt jetzt unter \"" +
         QuotedExcerpt(moved.movedTo.string(), kQuotedPathCharacters) +
         "\"; eine neue wurde angelegt";
}

// Clock leaves the switch for the final return, so a value that matches no case is also named
// "Uhr".
std::string_view GameSourceName(stats::GameSource source) {
  switch (source) {
    case stats::GameSource::Chosen:
      return "Auswahl";
    case stats::GameSource::File:
      return "Datei";
    case stats::GameSource::Clock:
      break;
  }
  return "Uhr";
}

// Built like GameSourceName: Won, and a value that matches no case, give "gewonnen".
std::string_view GameResultName(stats::GameResult result) {
  switch (result) {
    case stats::GameResult::Abandoned:
      return "aufgegeben";
    case stats::GameResult::Unsolvable:
      return "nicht mehr lösbar";
    case stats::GameResult::Won:
      break;
  }
  return "gewonnen";
}

}  // namespace zeilade::cli
