#pragma once

#include <QStringList>

namespace zeilade {

// The lines of the rules text ("Regeln") in the program's language. Every
// line that is not empty begins with two blanks; no line is longer than 105
// characters. The German text has 30 lines.
QStringList RulesText();

}  // namespace zeilade
