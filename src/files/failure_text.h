#pragma once

#include <string>

namespace zeilade {

// The German line for the exception now being handled (call it only inside
// a catch block): a GermanError's own text; "Nicht genügend Arbeitsspeicher"
// when memory ran out; a system error's German reason; and for anything
// else, whose text would be English or empty, a German line of our own.
std::string CurrentFailureText();

}  // namespace zeilade
