#pragma once

#include <string>
#include <vector>

namespace zeilade {

// The lines of a text file, decoded and split as text_lines.h describes.
// Throws FileError (German, naming the file) when it cannot be opened or read;
// only ordinary files are read, so a chosen folder or device is refused.
std::vector<std::string> ReadTextFileLines(const std::string& path);

// Writes the lines joined by CR LF, without a byte-order mark, replacing any
// file of that name. The text goes to a temporary file in the same folder
// first and is renamed over the old file only once it is whole on disk, so a
// failed or interrupted save leaves the old file as it was. Throws FileError
// (German, naming the file) when the file cannot be created.
void WriteTextFileLines(const std::string& path, const std::vector<std::string>& lines);

}  // namespace zeilade
