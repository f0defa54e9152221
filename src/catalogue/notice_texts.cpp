/*
 * Words the box of a finished game, the box that closes a solver run and the note on a record
 * saved elsewhere. Each pattern is translated first and filled afterwards, so a translation may
 * put the placeholders in another order.
 */
#include "catalogue/notice_texts.h"

#include "catalogue/system_reason_texts.h"
#include "model/safe_text.h"

namespace zeilade::catalogue {

std::string FinishedText(Translate inLanguage) {
  return Text(inLanguage, QT_TRANSLATE_NOOP("texts", " FERTIG! "));
}

std::string SolverRunClosingText(bool solved, int best, int average, Translate inLanguage) {
  // `best` and `average` are left unread here; they count only for a run that solved nothing.
  if (solved) return FinishedText(inLanguage);
  return Fill(Text(inLanguage,
                   QT_TRANSLATE_NOOP(
                       "texts", "Max. %1, i.D. %2 (noch mal -> neues Spiel, neues Glück ...) ")),
              {std::to_string(best), std::to_string(average)});
}

std::string RecordSavedInFallbackText(const std::string& workingFolder, int refusal,
                                      const std::string& savedPath, Translate inLanguage) {
  // How much of a folder's name the note quotes.
  constexpr std::size_t kShownCharacters = 240;
  // The folder fills %1, the system's reason %2 and the saved path %3. Both names are cut to the
  // same length, each on its own.
  return Fill(Text(inLanguage, QT_TRANSLATE_NOOP("texts",
                                                 "Im Arbeitsordner \"%1\" kann nicht gespeichert "
                                                 "werden (%2). Die Aufzeichnung wurde darum als "
                                                 "\"%3\" gespeichert; weitere Aufzeichnungen "
                                                 "folgen in diesen Ordner.")),
              {QuotedExcerpt(workingFolder, kShownCharacters), SystemReason(refusal, inLanguage),
               QuotedExcerpt(savedPath, kShownCharacters)});
}

}  // namespace zeilade::catalogue
