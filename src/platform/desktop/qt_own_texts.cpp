#include "platform/desktop/qt_own_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdlib>
#include <optional>
#include <string>

namespace zeilade {

QtOwnTexts::QtOwnTexts() = default;

QtOwnTexts::~QtOwnTexts() {
  if (translator_) QCoreApplication::removeTranslator(translator_.get());
}

bool QtOwnTexts::Use(const QLocale& language) {
  if (translator_) QCoreApplication::removeTranslator(translator_.get());
  translator_ = std::make_unique<QTranslator>();
  if (!translator_->load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    translator_.reset();
    return false;
  }
  QCoreApplication::installTranslator(translator_.get());
  return true;
}

namespace {

// An environment variable set for a while and put back as it was.
class EnvironmentOverride {
 public:
  EnvironmentOverride(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~EnvironmentOverride() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  EnvironmentOverride(const EnvironmentOverride&) = delete;
  EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

}  // namespace

void UseGermanLocale() {
  {
    // Qt reads the system locale from these variables once, at its first
    // use, and keeps it; it needs no installed C library locale for that.
    // LANGUAGE would otherwise name the language ahead of LC_ALL.
    const EnvironmentOverride all("LC_ALL", "de_DE.UTF-8");
    const EnvironmentOverride language("LANGUAGE", nullptr);
    QLocale::system();
  }
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

}  // namespace zeilade
