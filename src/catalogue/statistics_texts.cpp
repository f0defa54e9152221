/*
 * Puts what the statistics report into the player's words. An error becomes a sentence chosen by
 * its fault, followed by a reason where there is one; a notice either has its own sentence or
 * takes over the error's whole text. The names for a listed game's source, result and help go
 * through Word with a note for the translator, while the other texts go through Text without one.
 */
#include "catalogue/statistics_texts.h"

#include <cerrno>

#include "catalogue/system_reason_texts.h"
#include "files/file_error.h"
#include "model/safe_text.h"

namespace zeilade::catalogue {
namespace {

std::string QuotedPath(const std::string& path) {
  // One limit for the paths quoted in errors and in the notice of a moved file.
  return QuotedExcerpt(path, kQuotedPathCharacters);
}

// Empty when the fault says it all.
std::string ReasonText(const stats::StatisticsError& error, Translate inLanguage) {
  switch (error.reason()) {
    case stats::StatisticsReason::FaultAlone:
      // Leads to the empty return below, which StatisticsErrorText takes as "add nothing".
      break;
    case stats::StatisticsReason::System:
      return SystemReason(error.systemError(), inLanguage);
    case stats::StatisticsReason::RowMismatch:
      return Text(inLanguage, QT_TRANSLATE_NOOP("texts", "Ein Eintrag passt nicht zur Tabelle"));
    case stats::StatisticsReason::DatabaseCode:
      return Fill(Text(inLanguage, QT_TRANSLATE_NOOP("texts", "Fehler %1 der Datenbank")),
                  {std::to_string(error.sqliteCode())});
    case stats::StatisticsReason::CannotMoveAside:
      // The reason here is a sentence with a reason of its own: the system error is worded first
      // and then becomes %1.
      return Fill(
          Text(inLanguage, QT_TRANSLATE_NOOP("texts", "Sie kann nicht beiseitegelegt werden: %1")),
          {SystemReason(error.systemError(), inLanguage)});
    case stats::StatisticsReason::NotOrdinaryFile:
      return Text(inLanguage, QT_TRANSLATE_NOOP("texts", "Das ist keine gewöhnliche Datei"));
  }
  return {};
}

// Returns the German pattern untranslated, with %1 still open for the path; the marking macro only
// lets lupdate find it. The caller has to pass it through Text and Fill. The test for reading
// stands before the switch because ReadOnly, DiskFull and Failed would otherwise get sentences
// that speak of writing. The other faults, Busy or Damaged for instance, keep their sentence while
// reading.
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
    // Shares its sentence with ReadOnly; what tells the two apart is the reason that
    // StatisticsErrorText adds.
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
      // Takes the general sentence after the switch, which also serves a value without a case.
      break;
  }
  return QT_TRANSLATE_NOOP("texts",
                           "Die Statistik \"%1\" kann nicht gelesen oder geschrieben werden");
}

// A word that is also another text's word, told apart by its note.
struct NotedWord {
  // The German word, which is also the key the translation is looked up by.
  const char* source;
  // Handed to the lookup as `disambiguation`. It is part of the key, so a changed note no longer
  // matches the entry already translated under the old one.
  const char* note;
};

// Calls the lookup directly, since Text passes nullptr in place of a note.
std::string Word(const NotedWord& word, Translate inLanguage) {
  return inLanguage("texts", word.source, word.note);
}

}  // namespace

std::string StatisticsErrorText(const stats::StatisticsError& error, Translate inLanguage) {
  // The pattern is translated before the path goes in; the other way round the lookup would search
  // for a text that contains the path and find nothing.
  const std::string sentence =
      Fill(Text(inLanguage, FaultSentence(error)), {QuotedPath(error.path())});
  // A full disk is always told by its reason, whatever the library said.
  const std::string reason = error.fault() == stats::StatisticsFault::DiskFull
                                 ? SystemReason(ENOSPC, inLanguage)
                                 : ReasonText(error, inLanguage);
  // Without the test, a fault that stands alone would end in a stray ". ". With a reason the two
  // parts read "... kann nicht geschrieben werden. Zugriff verweigert".
  return reason.empty() ? sentence : sentence + ". " + reason;
}

std::string SkippedRowsText(const stats::SkippedRows& rows, Translate inLanguage) {
  std::string ids;
  // The comma goes before each id but the first, so 17 and 18 give "17, 18".
  for (const std::int64_t id : rows.ids) ids += (ids.empty() ? "" : ", ") + std::to_string(id);
  // `count` may be larger than the number of ids listed: a count of 5 with the ids 17 and 18 gives
  // "17, 18, …". The cast keeps the comparison between signed numbers.
  if (rows.count > static_cast<std::int64_t>(rows.ids.size())) ids += ", …";
  // The singular is a sentence of its own and doesn't name the count, so the ids are %1 here but
  // %2 in the plural.
  if (rows.count == 1)
    return Fill(Text(inLanguage, QT_TRANSLATE_NOOP("texts",
                                                   "Ein Eintrag der Statistik ist unlesbar und "
                                                   "wird übergangen (Kennung %1)")),
                {ids});
  // The number shown is `count`, not the length of the list, which may be shorter.
  return Fill(Text(inLanguage, QT_TRANSLATE_NOOP("texts",
                                                 "%1 Einträge der Statistik sind unlesbar und "
                                                 "werden übergangen (Kennungen %2)")),
              {std::to_string(rows.count), ids});
}

std::string StatisticsNoticeText(const stats::StatisticsNotice& notice, Translate inLanguage) {
  // get_if returns null unless the notice holds this type, so each test falls through to the next.
  // The error's full text, reason included, follows "Ohne Statistik: ".
  if (const auto* stopped = std::get_if<stats::StatisticsStopped>(&notice))
    return Fill(Text(inLanguage, QT_TRANSLATE_NOOP("texts", "Ohne Statistik: %1")),
                {StatisticsErrorText(stopped->error, inLanguage)});
  if (const auto* unreadable = std::get_if<stats::StatisticsUnreadable>(&notice))
    return StatisticsErrorText(unreadable->error, inLanguage);
  // Nothing is read from this notice, so its type alone is tested.
  if (std::holds_alternative<stats::StatisticsResumed>(notice))
    return Text(inLanguage, QT_TRANSLATE_NOOP("texts",
                                              "Die Statistik wird wieder geführt; die Spiele "
                                              "seither sind eingetragen"));
  if (const auto* skipped = std::get_if<stats::RowsSkipped>(&notice))
    return SkippedRowsText(skipped->rows, inLanguage);
  // The last type left. std::get throws std::bad_variant_access if the notice holds something
  // else, so a type added to the variant needs its own branch above this line.
  const auto& moved = std::get<stats::DamagedFileMovedAside>(notice);
  return Fill(Text(inLanguage, QT_TRANSLATE_NOOP("texts",
                                                 "Die Statistik war beschädigt und liegt jetzt "
                                                 "unter \"%1\"; eine neue wurde angelegt")),
              {QuotedPath(moved.movedTo.string())});
}

std::string GameSourceName(stats::GameSource source, Translate inLanguage) {
  // Without Qt's own macro, QT_TRANSLATE_NOOP3 expands to a braced pair of text and note, which
  // initialises a NotedWord in the order of its fields. Swapping the fields would swap word and
  // note.
  static constexpr NotedWord kClock =
      QT_TRANSLATE_NOOP3("texts", "Uhr", "where a game's number came from");
  static constexpr NotedWord kChosen =
      QT_TRANSLATE_NOOP3("texts", "Auswahl", "where a game's number came from");
  static constexpr NotedWord kFile =
      QT_TRANSLATE_NOOP3("texts", "Datei", "where a game's number came from");
  static constexpr NotedWord kDay =
      QT_TRANSLATE_NOOP3("texts", "Tag", "where a game's number came from");
  switch (source) {
    case stats::GameSource::Chosen:
      return Word(kChosen, inLanguage);
    case stats::GameSource::File:
      return Word(kFile, inLanguage);
    case stats::GameSource::Day:
      return Word(kDay, inLanguage);
    case stats::GameSource::Clock:
      // Leaves the switch for the return below it, so the function returns a word on every path.
      break;
  }
  return Word(kClock, inLanguage);
}

std::string GameResultName(stats::GameResult result, Translate inLanguage) {
  static constexpr NotedWord kWon = QT_TRANSLATE_NOOP3("texts", "gewonnen", "how a game ended");
  static constexpr NotedWord kAbandoned =
      QT_TRANSLATE_NOOP3("texts", "aufgegeben", "how a game ended");
  static constexpr NotedWord kUnsolvable =
      QT_TRANSLATE_NOOP3("texts", "nicht mehr lösbar", "how a game ended");
  switch (result) {
    case stats::GameResult::Abandoned:
      return Word(kAbandoned, inLanguage);
    case stats::GameResult::Unsolvable:
      return Word(kUnsolvable, inLanguage);
    case stats::GameResult::Won:
      break;
  }
  return Word(kWon, inLanguage);
}

std::string GameHelpName(stats::GameHelp help, Translate inLanguage) {
  static constexpr NotedWord kNone =
      QT_TRANSLATE_NOOP3("texts", "nein", "whether a game was helped");
  static constexpr NotedWord kUsed = QT_TRANSLATE_NOOP3("texts", "ja", "whether a game was helped");
  // Kept apart from "nein": a game whose help is not known is not counted as unaided in the
  // wording.
  static constexpr NotedWord kUnknown =
      QT_TRANSLATE_NOOP3("texts", "unbekannt", "whether a game was helped");
  switch (help) {
    case stats::GameHelp::None:
      return Word(kNone, inLanguage);
    case stats::GameHelp::Used:
      return Word(kUsed, inLanguage);
    case stats::GameHelp::Unknown:
      // A value without a case reads "unbekannt" as well.
      break;
  }
  return Word(kUnknown, inLanguage);
}

// The colon belongs to each source text, so a translation has to bring its own.
std::string HelpAndDayLabel(HelpAndDayTotal total, Translate inLanguage) {
  switch (total) {
    case HelpAndDayTotal::WonUnaided:
      return Text(inLanguage, QT_TRANSLATE_NOOP("texts", "Ohne Hilfe gewonnen:"));
    case HelpAndDayTotal::FewestMovesUnaided:
      return Text(inLanguage, QT_TRANSLATE_NOOP("texts", "Wenigste Züge ohne Hilfe:"));
    case HelpAndDayTotal::DayStreak:
      return Text(inLanguage, QT_TRANSLATE_NOOP("texts", "Tagesserie:"));
    case HelpAndDayTotal::LongestDayStreak:
      break;
  }
  return Text(inLanguage, QT_TRANSLATE_NOOP("texts", "Längste Tagesserie:"));
}

}  // namespace zeilade::catalogue
