#pragma once

#include <string>

#include "catalogue/translation.h"
#include "model/record_errors.h"

namespace zeilade::catalogue {

// A refused record or typed number, as both programs word it, without the
// closing full stop.
std::string RecordErrorText(const RecordError& error, Translate inLanguage = German);

}  // namespace zeilade::catalogue
