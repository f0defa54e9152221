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
  explicit FileError(const std::string& message, int systemError = 0)
      : GermanError(message), systemError_(systemError) {}
  // The errno behind it, or 0 when the reason is our own.
  int SystemError() const { return systemError_; }

 private:
  int systemError_;
};

enum class FileAction { Create, Open, Read, UseFolder };

// How many characters of a file's name a message quotes at most.
inline constexpr std::size_t kQuotedPathCharacters = 120;

// The system's reason for an errno value, always in German: the usual ones
// in words, the rarest by their number alone.
std::string GermanReason(int errorNumber);

FileError MakeFileError(FileAction action, std::string_view path, int errorNumber);
FileError MakeFileError(FileAction action, std::string_view path, std::string_view reason,
                        int systemError = 0);

}  // namespace zeilade
