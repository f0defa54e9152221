#pragma once

class QCoreApplication;

namespace zeilade {

// Makes the platform's own texts German: dialog buttons, the file dialog,
// and the modifier names of shortcuts ("Strg+X"). Returns false when Qt's
// German translation is not installed; the program then runs with Qt's English.
bool InstallGermanTexts(QCoreApplication& app);

// Makes the program's locale German (Germany) whatever the environment says,
// so that the numbers, sizes and dates Qt's dialogs show are German too,
// also where no German locale is installed. Call it before the application
// object is made; the environment is left as it was, so the C library keeps
// the locale the environment gives it.
void UseGermanLocale();

}  // namespace zeilade
