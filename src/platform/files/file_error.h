#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace zeilade {

// A file that could not be created, opened, read or written, told in German
// with the file's name in double quotes and the system's reason, e.g.
// Die Datei "NR001207.ZLD" kann nicht erstellt werden. Zugriff verweigert
// (the window's error box adds the full stop).
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class FileAction { Create, Open, Read };

// The system's reason for an errno value, in German for the usual ones.
std::string GermanReason(int errorNumber);

FileError MakeFileError(FileAction action, std::string_view path, int errorNumber);
FileError MakeFileError(FileAction action, std::string_view path, std::string_view reason);

}  // namespace zeilade
