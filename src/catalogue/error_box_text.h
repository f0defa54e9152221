#pragma once

#include <string>

#include "catalogue/translation.h"

namespace zeilade::catalogue {

// Inside a catch block: the window's error box for the failure being
// handled, with the closing full stop: a refused record, the statistics'
// trouble, and whatever CurrentFailureText words.
std::string ErrorBoxText(Translate inLanguage = German);

}  // namespace zeilade::catalogue
