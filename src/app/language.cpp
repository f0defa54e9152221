/*
 * Chooses the program's language and swaps the installed translations to match. A saved choice
 * comes first, then the environment, with German as the last resort.
 */
#include "app/language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <cstdlib>
#include <cstring>

#include "app/settings.h"
#include "platform/desktop/qt_own_texts.h"

namespace zeilade {

QString LanguageCode(Language language) {
  return language == Language::English ? QStringLiteral("en") : QStringLiteral("de");
}

Language LanguageOfEnvironment(const char* language, const char* lang) {
  // LANGUAGE is a list of preferences ("en_GB:de"); its first entry counts.
  const char* wanted = language && *language ? language : lang;
  // "de:en" gives German, as only the first two characters count; with both variables null the
  // comparison is skipped.
  return wanted && std::strncmp(wanted, "en", 2) == 0 ? Language::English : Language::German;
}

Language StartLanguage(const Settings& settings) {
  const QString saved = settings.language();
  if (saved == QLatin1String("en")) return Language::English;
  if (saved == QLatin1String("de")) return Language::German;
  // Reached for any saved value other than the two codes, an empty one included.
  return LanguageOfEnvironment(std::getenv("LANGUAGE"), std::getenv("LANG"));
}

Translations::Translations() : qt_(std::make_unique<QtOwnTexts>()) {}

Translations::~Translations() {
  if (program_) QCoreApplication::removeTranslator(program_.get());
}

void Translations::Use(Language language) {
  // The old translator leaves the application before it is freed, also when the same language is
  // chosen again.
  if (program_) QCoreApplication::removeTranslator(program_.get());
  program_.reset();
  if (language == Language::English) {
    program_ = std::make_unique<QTranslator>();
    // Compiled into the program: a missing file would be a broken build.
    if (program_->load(QStringLiteral(":/i18n/zeilade_en.qm")))
      QCoreApplication::installTranslator(program_.get());
  }
  // Qt's own texts are switched for German too, as their sources are English.
  qt_->Use(language == Language::English ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                         : QLocale(QLocale::German, QLocale::Germany));
  language_ = language;
}

}  // namespace zeilade
