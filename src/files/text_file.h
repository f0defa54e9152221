#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "files/file_system.h"
#include "files/text_lines.h"

namespace zeilade {

// How much of a text file is read.
struct TextReading {
  // A larger file is refused unread: whatever it holds, reading never holds
  // more than this in memory.
  std::size_t maxBytes = std::size_t{1} << 20;
  // Once this says no, reading stops: the file is read in growing steps, and the lines after the
  // one where it said no are not read further, split off or kept.
  WantsMoreLines wantsMore;
  // The first step's size; each further step doubles it.
  std::size_t firstStepBytes = 8192;
};

// The lines of a text file, decoded and split as text_lines.h describes.
// Throws FileError (German, naming the file) when it cannot be opened or
// read, or is larger than reading.maxBytes; only ordinary files are read,
// so a chosen folder, device or pipe is refused.
std::vector<std::string> ReadTextFileLines(const std::string& path,
                                           const TextReading& reading = {});
std::vector<std::string> ReadTextFileLines(const std::string& path, const TextReading& reading,
                                           FileSystem& files);

// Writes the lines joined by CR LF, without a byte-order mark, replacing any
// file of that name so that no failure of any kind leaves it damaged:
// - An ordinary file is replaced whole: the text goes to a temporary file
//   beside it, is flushed to the disk and only then renamed over the old
//   one, which keeps its content until that moment. The new file takes over
//   the old one's mode, and its owner where the process may set it. Other
//   hard links to the old file keep the old content.
// - Where no temporary file can be made beside an existing file (a folder
//   the user may not write to), the save is refused and the file left as
//   it is; a read-only file is refused too.
// - A symbolic link is followed, through any number of links up to the
//   system's limit, and the file it leads to is replaced as above; the link
//   stays. A link that leads nowhere is refused.
// - A character device or a pipe (/dev/null, a terminal, a FIFO with a
//   reader) is written into directly, never replaced; any other kind of
//   file (a folder, a disk device, a socket) is refused.
// Throws FileError (German, naming the file and the true reason).
void WriteTextFileLines(const std::string& path, const std::vector<std::string>& lines);
void WriteTextFileLines(const std::string& path, const std::vector<std::string>& lines,
                        FileSystem& files);

}  // namespace zeilade
