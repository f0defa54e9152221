#pragma once

#include <string>
#include <string_view>

#include "model/german_error.h"

namespace zeilade {

// A file that could not be created, opened, read or written, told in German
// with the file's name in double quotes and the system's reason, e.g.
// Die Datei "NR001207.ZLD" kann nicht erstellt werden. Zugriff verweigert
// (the window's error box adds the full stop).
class FileError : public GermanError {
 public:
  using GermanError::GermanError;
};

enum class FileAction { Create, Open, Read };

// How many characters of a file's name a message quotes at most.
inline constexpr std::size_t kQuotedPathCharacters = 120;

// The system's reason for an errno value, always in German: the usual ones
// in words, the rarest by their number alone.
std::string GermanReason(int errorNumber);

FileError MakeFileError(FileAction action, std::string_view path, int errorNumber);
FileError MakeFileError(FileAction action, std::string_view path, std::string_view reason);

}  // namespace zeilade
