#pragma once

class QCoreApplication;

namespace zeilade {

// Makes the platform's own texts German: dialog buttons, the file dialog,
// and the modifier names of shortcuts ("Strg+X"). Returns false when Qt's
// German translation is not installed; the program then runs with Qt's English.
bool InstallGermanTexts(QCoreApplication& app);

}  // namespace zeilade
