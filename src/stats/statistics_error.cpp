#include "stats/statistics_error.h"

#include <sqlite3.h>

#include <cerrno>

#include "files/file_error.h"
#include "model/safe_text.h"

namespace zeilade::stats {

StatisticsFault FaultOf(const SqliteFailure& failure) {
  switch (failure.PrimaryCode()) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
      return StatisticsFault::kDamaged;
    case SQLITE_FULL:
      return StatisticsFault::kDiskFull;
    case SQLITE_READONLY:
    case SQLITE_PERM:
      return StatisticsFault::kReadOnly;
    case SQLITE_CANTOPEN:
      return failure.systemError == EACCES || failure.systemError == EROFS
                 ? StatisticsFault::kReadOnly
                 : StatisticsFault::kCannotOpen;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return StatisticsFault::kBusy;
    case SQLITE_IOERR:
      return failure.systemError == ENOSPC || failure.systemError == EDQUOT
                 ? StatisticsFault::kDiskFull
                 : StatisticsFault::kFailed;
    default:
      return StatisticsFault::kFailed;
  }
}

namespace {

std::string Reason(const SqliteFailure& failure) {
  if (failure.systemError != 0) return GermanReason(failure.systemError);
  switch (failure.PrimaryCode()) {
    case SQLITE_NOMEM:
      return GermanReason(ENOMEM);
    case SQLITE_READONLY:
    case SQLITE_PERM:
      return GermanReason(EACCES);
    case SQLITE_IOERR:
      return GermanReason(EIO);
    case SQLITE_CONSTRAINT:
    case SQLITE_MISMATCH:
      return "Ein Eintrag passt nicht zur Tabelle";
    default:
      return "Fehler " + std::to_string(failure.code) + " der Datenbank";
  }
}

}  // namespace

StatisticsError MakeStatisticsError(StatisticsFault fault, std::string_view path,
                                    std::string_view detail) {
  const std::string file = "Die Statistik \"" + QuotedExcerpt(path, kQuotedPathCharacters) + "\"";
  const std::string reason = detail.empty() ? std::string() : ". " + std::string(detail);
  switch (fault) {
    case StatisticsFault::kCannotOpen:
      return {fault, file + " kann nicht geöffnet werden" + reason};
    case StatisticsFault::kReadOnly:
      return {fault, file + " kann nicht geschrieben werden" + reason};
    case StatisticsFault::kDamaged:
      return {fault, file + " ist beschädigt" + reason};
    case StatisticsFault::kNewerSchema:
      return {fault, file + " stammt von einer neueren Version des Spiels und bleibt unverändert"};
    case StatisticsFault::kOlderSchema:
      return {fault,
              file + " hat ein älteres Format; das Spiel wandelt sie beim nächsten Start um"};
    case StatisticsFault::kDiskFull:
      return {fault, file + " kann nicht geschrieben werden. " + GermanReason(ENOSPC)};
    case StatisticsFault::kBusy:
      return {fault, file + " wird gerade von einem anderen Programm geschrieben"};
    case StatisticsFault::kFailed:
      break;
  }
  return {fault, file + " kann nicht gelesen oder geschrieben werden" + reason};
}

StatisticsError MakeStatisticsError(const SqliteFailure& failure, std::string_view path) {
  const StatisticsFault fault = FaultOf(failure);
  const bool saysReason = fault == StatisticsFault::kCannotOpen ||
                          fault == StatisticsFault::kReadOnly || fault == StatisticsFault::kFailed;
  return MakeStatisticsError(fault, path, saysReason ? Reason(failure) : std::string());
}

}  // namespace zeilade::stats
