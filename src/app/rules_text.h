#pragma once

#include <array>
#include <string_view>

namespace zeilade {

// The 30 lines of the rules text ("Regeln"), UTF-8. Every line that is not
// empty begins with two blanks; no line is longer than 105 characters.
const std::array<std::string_view, 30>& RulesText();

}  // namespace zeilade
