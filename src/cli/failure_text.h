#pragma once

#include <string>

#include "files/file_error.h"

namespace zeilade::cli {

// The system's reason for an errno value, always in German: the usual ones
// in words, the rarest by their number alone.
std::string SystemReason(int errorNumber);

// A file that could not be used, e.g.
// Die Datei "NR001207.ZLD" kann nicht erstellt werden. Zugriff verweigert
// with the name quoted at most kQuotedPathCharacters long.
std::string FileErrorText(const FileError& error);

// The German line for the exception now being handled (call it only inside
// a catch block): a file's or a statistics' trouble in words, a GermanError's
// own text; "Nicht genügend Arbeitsspeicher" when memory ran out; a system
// error's German reason; and for anything else, whose text would be English
// or empty, a German line of our own.
std::string CurrentFailureText();

}  // namespace zeilade::cli
