#pragma once

#include <string>

#include "catalogue/translation.h"
#include "files/file_error.h"

namespace zeilade::catalogue {

// A file that could not be used, e.g.
// Die Datei "NR001207.ZLD" kann nicht erstellt werden. Zugriff verweigert
// with the name quoted at most kQuotedPathCharacters long, and what became
// of a file that was there.
std::string FileErrorText(const FileError& error, Translate inLanguage = German);

// Inside a catch block: the failure being handled, without the closing full
// stop, when it is a file's, the memory's, the system's or one unforeseen.
// A library's own English is never shown: out of memory and a system error
// are told by the system's reason, anything else by a line of our own. A
// front end catches the failures it words itself first.
std::string CurrentFailureText(Translate inLanguage = German);

}  // namespace zeilade::catalogue
