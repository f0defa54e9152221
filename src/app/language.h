#pragma once

#include <QString>
#include <memory>

class QTranslator;

namespace zeilade {

class QtOwnTexts;
class Settings;

// The languages the program speaks. German is its own: the texts in the
// sources are German, and English comes from the compiled-in translation.
enum class Language { German, English };

// "de" or "en", as the settings keep it.
QString LanguageCode(Language language);

// The language of a first start, from the environment's LANGUAGE (its first
// entry) or, where that is unset or empty, LANG: English when it begins with
// "en", German otherwise. Either may be null.
Language LanguageOfEnvironment(const char* language, const char* lang);

// The player's saved choice, or the environment's language when none was made.
Language StartLanguage(const Settings& settings);

// The program's texts and Qt's own in one language, installed on the
// application while this object lives. A new language takes effect for
// every text translated after Use returns; what is already shown must be
// set again by its owner.
class Translations {
 public:
  Translations();
  ~Translations();
  Translations(const Translations&) = delete;
  Translations& operator=(const Translations&) = delete;

  void Use(Language language);
  Language language() const { return language_; }

 private:
  Language language_ = Language::German;
  std::unique_ptr<QTranslator> program_;  // none for German, the sources' language
  std::unique_ptr<QtOwnTexts> qt_;
};

}  // namespace zeilade
