/*
 * Supplies the window's wording in the current language. Short texts are looked up here through
 * QCoreApplication::translate; longer or composed ones come from the catalogue, which gets
 * Translated as its lookup and returns UTF-8 that FromUtf8 converts. Lookups happen at each call
 * and nothing is cached, so after a change of language a caller has to ask again to get the new
 * words. A text without a translation comes back as its German source.
 */
#include "app/texts.h"

#include <QCoreApplication>
#include <cstring>

#include "catalogue/notice_texts.h"
#include "catalogue/record_error_texts.h"
#include "catalogue/verdict_line_texts.h"
#include "catalogue/window_title_text.h"
#include "files/file_error.h"
#include "model/board.h"
#include "model/move_record.h"
#include "model/safe_text.h"

namespace zeilade::texts {
namespace {

QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Blanks(int count) {
  return QString(count, QLatin1Char(' '));
}

// Game 17, move 5 and progress 12 give "Spiel 17/5(12)" after the leading blanks. The blanks stay
// outside the translated text, so a translation cannot alter the indent.
QString MoveCaption(int blanks, std::uint16_t gameNumber, int number, int progress) {
  return Blanks(blanks) + QCoreApplication::translate("texts", "Spiel %1/%2(%3)")
                              .arg(gameNumber)
                              .arg(number)
                              .arg(progress);
}

}  // namespace

// The bridge between the catalogue and Qt: the catalogue takes this function as an argument and
// works in std::string, so the result goes back as UTF-8.
std::string Translated(const char* context, const char* source, const char* disambiguation) {
  return QCoreApplication::translate(context, source, disambiguation).toStdString();
}

// Finds a caption by the item's internal name, which is not shown. The "&" marks the letter that
// opens the entry from the keyboard, so captions within one menu should not share it.
QString MenuCaption(const char* item) {
  struct Caption {
    const char* item;
    const char* text;
  };
  // QT_TRANSLATE_NOOP only marks a literal for the translation tools and leaves it as it is. The
  // table can therefore be built at compile time, while the lookup waits for the call below. Its
  // context "menu" must be the same in both places, or the translation is not found.
  static constexpr Caption kCaptions[] = {
      {"gameMenu", QT_TRANSLATE_NOOP("menu", "&Spiel")},
      {"undoMove", QT_TRANSLATE_NOOP("menu", "Zug &zurueck")},
      {"openRecord", QT_TRANSLATE_NOOP("menu", "&Oeffnen")},
      {"saveRecord", QT_TRANSLATE_NOOP("menu", "&Speichern")},
      {"restartGame", QT_TRANSLATE_NOOP("menu", "Zurück zum Spiel&anfang")},
      {"newGame", QT_TRANSLATE_NOOP("menu", "&Neues Spiel")},
      {"chooseGameNumber", QT_TRANSLATE_NOOP("menu", "Spiel-Nr. aus&wählen")},
      {"dailyGame", QT_TRANSLATE_NOOP("menu", "Spiel des T&ages")},
      {"quit", QT_TRANSLATE_NOOP("menu", "Be&enden")},
      {"info", QT_TRANSLATE_NOOP("menu", "&Info")},
      {"helpMenu", QT_TRANSLATE_NOOP("menu", "&Hilfe")},
      {"showRules", QT_TRANSLATE_NOOP("menu", "&Regeln")},
      {"runSolver", QT_TRANSLATE_NOOP("menu", "&Lösung? dauert...")},
      {"backToWinnable", QT_TRANSLATE_NOOP("menu", "&Zum letzten lösbaren Stand")},
      {"solutionMove", QT_TRANSLATE_NOOP("menu", "Lösun&gszug")},
      {"showVerdict", QT_TRANSLATE_NOOP("menu", "&Lösbarkeit anzeigen")},
      {"optionsMenu", QT_TRANSLATE_NOOP("menu", "&Optionen")},
      {"fourColourPack", QT_TRANSLATE_NOOP("menu", "&Vierfarbiges Blatt")},
      {"showMoves", QT_TRANSLATE_NOOP("menu", "&Züge anzeigen")},
      {"showPlayTime", QT_TRANSLATE_NOOP("menu", "S&pielzeit anzeigen")},
      {"showStatistics", QT_TRANSLATE_NOOP("menu", "S&tatistik")},
      {"resumeAtStart", QT_TRANSLATE_NOOP("menu", "&Beim Start weiterspielen")},
      {"spacer", QT_TRANSLATE_NOOP("menu", "  ")},
      {"barUndo", QT_TRANSLATE_NOOP("menu", "<- &zurück")},
      {"redo", QT_TRANSLATE_NOOP("menu", "    &vor ->")},
      {"hint", QT_TRANSLATE_NOOP("menu", "      &Tipp")},
      {"languageMenu", QT_TRANSLATE_NOOP("menu", "&Sprache / Language")},
      // Each language is named in its own words, in either language.
      {"german", "&Deutsch"},
      {"english", "&English"},
  };
  // Compares the characters, not the pointers, so a caller may pass a name from any buffer. The
  // pointer must not be null.
  for (const Caption& caption : kCaptions)
    if (std::strcmp(caption.item, item) == 0)
      return QCoreApplication::translate("menu", caption.text);
  // An unknown name gives an empty caption and no error, so a misspelt item shows up only as an
  // entry without text.
  return {};
}

// The title without a day; both forms go through the same catalogue text.
QString WindowTitle() {
  return WindowTitle(std::nullopt);
}

QString WindowTitle(std::optional<CalendarDate> daily) {
  return FromUtf8(catalogue::WindowTitleText(daily, Translated));
}

QString CaptionAfterDeal(std::uint16_t gameNumber) {
  return Blanks(21) + QCoreApplication::translate("texts", "Spiel-Nr. %1").arg(gameNumber);
}

// The progress is the one from before the move, while CaptionAfterUndo takes the cursor and
// progress as they are given to it. The two also differ in their indent, 30 blanks against 18.
QString CaptionAfterMove(std::uint16_t gameNumber, int moveNumber, int progressBefore) {
  return MoveCaption(30, gameNumber, moveNumber, progressBefore);
}

QString CaptionAfterUndo(std::uint16_t gameNumber, int cursor, int progress) {
  return MoveCaption(18, gameNumber, cursor, progress);
}

QString KeptGameNotResumed() {
  return QCoreApplication::translate("texts",
                                     "Das beim Beenden gemerkte Spiel ist beschädigt und kann "
                                     "nicht fortgesetzt werden. Es beginnt ein neues Spiel.");
}

QString Finished() {
  return FromUtf8(catalogue::FinishedText(Translated));
}

QString SolverRunClosing(bool solved, int best, int average) {
  return FromUtf8(catalogue::SolverRunClosingText(solved, best, average, Translated));
}

QString RecordSavedInFallback(const std::string& workingFolder, int refusal,
                              const std::string& savedPath) {
  return FromUtf8(
      catalogue::RecordSavedInFallbackText(workingFolder, refusal, savedPath, Translated));
}

QString NoMoveLeft() {
  return QCoreApplication::translate("texts", "Sorry - nichts geht mehr");
}

QString StatisticsNotKept() {
  return QCoreApplication::translate("texts", "In dieser Sitzung wird keine Statistik geführt.");
}

// The path goes through QuotedExcerpt with a limit of 240, so that a very long one does not swamp
// the message.
QString SettingsNotKept(const QString& path) {
  constexpr std::size_t kShownCharacters = 240;
  return QCoreApplication::translate("texts",
                                     "Die Einstellungen können nicht in der Datei \"%1\" "
                                     "gespeichert werden. Sie gelten bis zum Ende dieser Sitzung.")
      .arg(QString::fromStdString(QuotedExcerpt(path.toStdString(), kShownCharacters)));
}

// A missing value leaves out its part together with the separator: moves alone give "Züge: 12",
// and with neither value the result is empty.
QString MovesAndTime(std::optional<int> moves, std::optional<std::int64_t> seconds) {
  QStringList parts;
  if (moves) parts << QCoreApplication::translate("texts", "Züge: %1").arg(*moves);
  if (seconds) {
    // A negative time counts as zero and shows "0:00".
    const std::int64_t s = std::max<std::int64_t>(0, *seconds);
    // Hours appear only from 3600 seconds on: 125 gives "2:05", 3599 gives "59:59" and 3725 gives
    // "1:02:05". The leading part is not padded, the parts after it have two digits. Hours are not
    // folded into days, so 90000 seconds read "25:00:00".
    const QString clock =
        s >= 3600 ? QStringLiteral("%1:%2:%3")
                        .arg(s / 3600)
                        .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
                        .arg(s % 60, 2, 10, QLatin1Char('0'))
                  : QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
    parts << QCoreApplication::translate("texts", "Zeit: %1").arg(clock);
  }
  return parts.join(QStringLiteral("   "));
}

QString VerdictLineText(const Verdict& verdict) {
  return FromUtf8(catalogue::VerdictLineText(verdict, Translated));
}

QString InfoTitle() {
  return QCoreApplication::translate("texts", "Informationen");
}

QString InfoText() {
  return QCoreApplication::translate("texts", "Große Zeilade für Windows \r\nVersion 2004-07-13");
}

QString NumberPanelTitle() {
  return QCoreApplication::translate("texts", "Spiel wählen");
}

QString NumberPanelLabel() {
  return QCoreApplication::translate("texts", "Spiel-Nr. (1 - 9999)");
}

QString CancelButton() {
  return QCoreApplication::translate("texts", "Abbrechen");
}

// StatisticsNoticeBar asks for this in its constructor, so its button gets the word of the
// language in force at that moment.
QString OkButton() {
  return QCoreApplication::translate("texts", "OK");
}

QString RecordErrorText(const RecordError& error) {
  return FromUtf8(catalogue::RecordErrorText(error, Translated));
}

QString BoardName() {
  return QCoreApplication::translate("texts", "Spielbrett");
}

QString CardName(CardCode card) {
  return FromUtf8(catalogue::CardName(card, Translated));
}

QString CellMarkName(CellMark mark) {
  return FromUtf8(catalogue::CellMarkName(mark, Translated));
}

// Column, row, card and mark are passed on unchanged; how a position is counted and worded is
// settled in the catalogue.
QString CellName(int col, int row, CardCode card, CellMark mark) {
  return FromUtf8(catalogue::CellName(col, row, card, mark, Translated));
}

}  // namespace zeilade::texts
