#pragma once

#include <string>

#include "catalogue/translation.h"
#include "verdict/verdict.h"

namespace zeilade::catalogue {

// The verdict line of the status bar: what the verdict says, led by the
// refusal of a move when the record is full. Empty while the verdict is off.
std::string VerdictLineText(const Verdict& verdict, Translate inLanguage = German);

}  // namespace zeilade::catalogue
