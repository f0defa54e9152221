/*
 * Checks the German lines a player reads when the game statistics fail or have something to
 * report. ErrorCases() pairs errors, some derived from SQLite codes by MakeStatisticsError and
 * some built directly, with the line expected for each. The test renders each error alone and
 * again inside a StatisticsStopped notice, then goes on to the other notices and to the names of
 * game sources and results. Whole texts are compared, so a changed word, quotation mark or full
 * stop fails.
 */
#include "catalogue/statistics_texts.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cerrno>
#include <string>
#include <vector>

namespace zeilade {
namespace {

using stats::StatisticsError;
using stats::StatisticsFault;
using stats::StatisticsReason;

// A path a player could have: a placeholder and a control character in it.
const std::string kPath = "/home/anna/%2 \x1B[31m/zeilade/statistik.sqlite";
// The escape byte of kPath must come out as the four visible characters \x1B, while %2 stays as it
// is and is not filled. Every expected line in ErrorCases() starts with this text.
const std::string kFile = "Die Statistik \"/home/anna/%2 \\x1B[31m/zeilade/statistik.sqlite\"";

struct ErrorCase {
  StatisticsError error;
  // The line without the prefix "Ohne Statistik: ", which the test adds itself when it checks the
  // notice.
  std::string german;
};

// Every fault and reason, from the library's failures as the store meets
// them and from the store's own findings, with the line each reads as.
std::vector<ErrorCase> ErrorCases() {
  // Errors made here get their fault and reason from the code and errno together. SQLITE_CANTOPEN
  // reads as not opened with ENOTDIR but as not written with EROFS, while SQLITE_CORRUPT reads as
  // damaged even with EIO.
  auto sqlite = [](int code, int systemError) {
    // The library's own message appears in none of the expected lines, so a text that let it
    // through would fail.
    return stats::MakeStatisticsError(stats::SqliteFailure{code, systemError, "English words"},
                                      kPath);
  };
  // Extended SQLite codes carry the primary code in their low byte: SQLITE_IOERR_WRITE is 778, or
  // 3 * 256 + 10, and 10 is SQLITE_IOERR. With errno 0 it reads as an input or output error, with
  // EDQUOT as a full disk. SQLITE_ERROR is 1, the number in "Fehler 1 der Datenbank".
  return {
      {sqlite(SQLITE_CANTOPEN, ENOTDIR),
       kFile + " kann nicht geöffnet werden. Ein Teil des Pfades ist kein Ordner"},
      {StatisticsError(StatisticsFault::CannotOpen, kPath, StatisticsReason::System, ENOENT),
       kFile + " kann nicht geöffnet werden. Datei oder Ordner nicht gefunden"},
      {sqlite(SQLITE_CANTOPEN, EROFS),
       kFile + " kann nicht geschrieben werden. Der Datenträger ist schreibgeschützt"},
      {sqlite(SQLITE_READONLY, 0), kFile + " kann nicht geschrieben werden. Zugriff verweigert"},
      {sqlite(SQLITE_NOTADB, 0), kFile + " ist beschädigt"},
      {sqlite(SQLITE_CORRUPT, EIO), kFile + " ist beschädigt"},
      {StatisticsError(StatisticsFault::Damaged, kPath, StatisticsReason::CannotMoveAside, EACCES),
       kFile + " ist beschädigt. Sie kann nicht beiseitegelegt werden: Zugriff verweigert"},
      {StatisticsError(StatisticsFault::NewerSchema, kPath),
       kFile + " stammt von einer neueren Version des Spiels und bleibt unverändert"},
      {StatisticsError(StatisticsFault::OlderSchema, kPath),
       kFile + " hat ein älteres Format; das Spiel wandelt sie beim nächsten Start um"},
      {sqlite(SQLITE_FULL, 0),
       kFile + " kann nicht geschrieben werden. Nicht genügend Speicherplatz auf dem Datenträger"},
      {sqlite(SQLITE_IOERR_WRITE, EDQUOT),
       kFile + " kann nicht geschrieben werden. Nicht genügend Speicherplatz auf dem Datenträger"},
      {sqlite(SQLITE_BUSY, 0), kFile + " wird gerade von einem anderen Programm geschrieben"},
      {sqlite(SQLITE_IOERR_WRITE, 0),
       kFile + " kann nicht gelesen oder geschrieben werden. Ein- oder Ausgabefehler des "
               "Datenträgers"},
      {sqlite(SQLITE_NOMEM, 0),
       kFile + " kann nicht gelesen oder geschrieben werden. Nicht genügend Arbeitsspeicher"},
      {sqlite(SQLITE_CONSTRAINT_UNIQUE, 0),
       kFile + " kann nicht gelesen oder geschrieben werden. Ein Eintrag passt nicht zur Tabelle"},
      {sqlite(SQLITE_ERROR, 0),
       kFile + " kann nicht gelesen oder geschrieben werden. Fehler 1 der Datenbank"},
      {StatisticsError(StatisticsFault::CannotOpen, kPath, StatisticsReason::System, ELOOP),
       kFile + " kann nicht geöffnet werden. Die symbolischen Verknüpfungen bilden eine Schleife"},
      {StatisticsError(StatisticsFault::CannotOpen, kPath, StatisticsReason::NotOrdinaryFile),
       kFile + " kann nicht geöffnet werden. Das ist keine gewöhnliche Datei"},
      // Only reading, the command line never says "kann nicht geschrieben werden".
      {sqlite(SQLITE_READONLY, EACCES).ForReading(),
       kFile + " kann nicht gelesen werden. Zugriff verweigert"},
      {sqlite(SQLITE_IOERR_SHMSIZE, ENOSPC).ForReading(),
       kFile + " kann nicht gelesen werden. Nicht genügend Speicherplatz auf dem Datenträger"},
  };
}

// Every fault and every notice reads as the line the game has always shown,
// the file's name quoted as it stood, placeholders and all.
TEST(StatisticsTexts, ReadAsTheGameHasAlwaysShownThem) {
  for (const ErrorCase& c : ErrorCases()) {
    SCOPED_TRACE(c.error.what());
    EXPECT_EQ(catalogue::StatisticsErrorText(c.error), c.german);
    const stats::StatisticsNotice stopped = stats::StatisticsStopped{c.error};
    EXPECT_EQ(catalogue::StatisticsNoticeText(stopped), "Ohne Statistik: " + c.german);
  }

  // RowsSkipped holds a count and some row ids. A count of 1 takes the singular wording; a count
  // of 30 with only the ids 17 and 18 ends its list with an ellipsis. The 3 in StatisticsResumed
  // does not show in its line, and the %1 in the moved file's path must survive.
  const std::pair<stats::StatisticsNotice, std::string> notices[] = {
      {stats::StatisticsResumed{3},
       "Die Statistik wird wieder geführt; die Spiele seither sind eingetragen"},
      {stats::RowsSkipped{{1, {17}}},
       "Ein Eintrag der Statistik ist unlesbar und wird übergangen (Kennung 17)"},
      {stats::RowsSkipped{{30, {17, 18}}},
       "30 Einträge der Statistik sind unlesbar und werden übergangen (Kennungen 17, 18, …)"},
      {stats::DamagedFileMovedAside{"/home/anna/%1/statistik-defekt-20261216-161517.sqlite"},
       "Die Statistik war beschädigt und liegt jetzt unter "
       "\"/home/anna/%1/statistik-defekt-20261216-161517.sqlite\"; eine neue wurde angelegt"},
  };
  for (const auto& [notice, german] : notices)
    EXPECT_EQ(catalogue::StatisticsNoticeText(notice), german);

  EXPECT_EQ(catalogue::GameSourceName(stats::GameSource::Clock), "Uhr");
  EXPECT_EQ(catalogue::GameSourceName(stats::GameSource::Chosen), "Auswahl");
  EXPECT_EQ(catalogue::GameSourceName(stats::GameSource::File), "Datei");
  EXPECT_EQ(catalogue::GameResultName(stats::GameResult::Won), "gewonnen");
  EXPECT_EQ(catalogue::GameResultName(stats::GameResult::Abandoned), "aufgegeben");
  EXPECT_EQ(catalogue::GameResultName(stats::GameResult::Unsolvable), "nicht mehr lösbar");
}

}  // namespace
}  // namespace zeilade
