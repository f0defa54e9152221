#pragma once

#include <memory>

class QLocale;
class QTranslator;

namespace zeilade {

// Qt's own texts in the program's language: dialog buttons, the file
// dialog, and the modifier names of shortcuts ("Strg+X" or "Ctrl+X"), from
// the translations Debian ships with Qt. Installed on the application while
// this object lives.
class QtOwnTexts {
 public:
  QtOwnTexts();
  ~QtOwnTexts();
  QtOwnTexts(const QtOwnTexts&) = delete;
  QtOwnTexts& operator=(const QtOwnTexts&) = delete;

  // Replaces the texts in use by those of `language`. Returns false when
  // Qt's translation for it is not installed; Qt then speaks its English.
  bool Use(const QLocale& language);

 private:
  std::unique_ptr<QTranslator> translator_;
};

// Makes the program's locale German (Germany) whatever the environment says,
// so that the numbers, sizes and dates Qt's dialogs show are German too,
// also where no German locale is installed. Call it before the application
// object is made; the environment is left as it was, so the C library keeps
// the locale the environment gives it.
void UseGermanLocale();

}  // namespace zeilade
