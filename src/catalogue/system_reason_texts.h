#pragma once

#include <string>

#include "catalogue/translation.h"

namespace zeilade::catalogue {

// The system's reason for an errno value: the usual ones in words
// (files/system_reason.h), the rarest by their number alone, never in the
// system's own English.
std::string SystemReason(int errorNumber, Translate inLanguage = German);

}  // namespace zeilade::catalogue
