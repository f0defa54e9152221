/*
 * Words an errno value in the player's language, or gives its bare number where SystemReasonWords
 * returns null.
 */
#include "catalogue/system_reason_texts.h"

#include "files/system_reason.h"

namespace zeilade::catalogue {

std::string SystemReason(int errorNumber, Translate inLanguage) {
  if (const char* words = SystemReasonWords(errorNumber)) return Text(inLanguage, words);
  return Fill(Text(inLanguage, QT_TRANSLATE_NOOP("texts", "Unbekannter Systemfehler Nr. %1")),
              {std::to_string(errorNumber)});
}

}  // namespace zeilade::catalogue
