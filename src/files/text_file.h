#pragma once

#include <cstddef>
#include <memory>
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

// How written lines end.
struct TextWriting {
  // A line end after the last line too, as tables want (one table can then
  // follow another); a record has none.
  bool endAfterLastLine = false;
};

// Writes the lines joined by CR LF, without a byte-order mark, replacing any
// file of that name so that no failure of any kind leaves it damaged:
// - An ordinary file is replaced whole: the text goes to a temporary file
//   beside it, is flushed to the disk and only then renamed over the old
//   one, which keeps its content until that moment. The new file takes over
//   the old one's mode (the save fails rather than leave it private), and
//   its owner where the process may set it. Other hard links to the old
//   file keep the old content. Interrupting signals wait while the
//   temporary file exists, and our own temporary files older than a day,
//   left by a process that was killed, are removed from that folder.
// - Where no temporary file can be made beside an existing file (a folder
//   the user may not write to), the save is refused and the file left as
//   it is; a read-only file is refused too.
// - A symbolic link is followed, through any number of links up to the
//   system's limit, and the file it leads to is replaced as above; the link
//   stays. A link that leads nowhere is refused.
// - A descriptor's name (/dev/stdout, /dev/fd/N, /proc/self/fd/N) is
//   written into that descriptor, at its place and in its mode (appending
//   after a shell's >>), whatever it is: a file, a pipe, a terminal. It is
//   never renamed over.
// - A character device or a pipe (/dev/null, a terminal, a FIFO with a
//   reader) is written into directly, never replaced; any other kind of
//   file (a folder, a disk device, a socket) is refused.
// Throws FileError (German, naming the file and the true reason).
void WriteTextFileLines(const std::string& path, const std::vector<std::string>& lines,
                        const TextWriting& writing = {});
void WriteTextFileLines(const std::string& path, const std::vector<std::string>& lines,
                        FileSystem& files, const TextWriting& writing = {});

// A file to be written later, found and checked now, so that a long run
// learns before it starts that its output cannot be written, with the true
// reason: the folder is missing or refuses new files, the file is
// read-only, nobody reads the pipe. A pipe or descriptor is held open from
// here on. Write() then saves as WriteTextFileLines does.
class TextFileOutput {
 public:
  explicit TextFileOutput(const std::string& path);
  TextFileOutput(const std::string& path, FileSystem& files);
  ~TextFileOutput();
  TextFileOutput(const TextFileOutput&) = delete;
  TextFileOutput& operator=(const TextFileOutput&) = delete;

  // Once only.
  void Write(const std::vector<std::string>& lines, const TextWriting& writing = {});

  struct Place;

 private:
  PosixFileSystem ownFiles_;
  FileSystem& files_;
  std::string path_;
  std::unique_ptr<Place> place_;
};

// A folder that takes many files, one after another (the solved games of a
// range): opened and checked once, so that a folder renamed or moved
// meanwhile still gets every file and keeps no temporary one. Each file is
// saved as WriteTextFileLines saves it.
class OutputFolder {
 public:
  explicit OutputFolder(const std::string& path);
  OutputFolder(const std::string& path, FileSystem& files);
  ~OutputFolder();
  OutputFolder(const OutputFolder&) = delete;
  OutputFolder& operator=(const OutputFolder&) = delete;

  // `name` is a plain file name, without a folder.
  void WriteFile(const std::string& name, const std::vector<std::string>& lines,
                 const TextWriting& writing = {});

 private:
  PosixFileSystem ownFiles_;
  FileSystem& files_;
  std::string path_;
  int fd_;
};

}  // namespace zeilade
