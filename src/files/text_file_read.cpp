#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <string_view>

#include "files/file_descriptor.h"
#include "files/file_error.h"
#include "files/text_file.h"
#include "files/text_lines.h"

namespace zeilade {
namespace {

FileError TooLarge(const std::string& path, std::size_t maxBytes) {
  return FileError::TooLarge(FileAction::Read, path, maxBytes);
}

FileError NoOrdinaryFile(const std::string& path, int error) {
  return FileError(FileAction::Open, path, error, FileProblem::NotOrdinaryFile);
}

// Appends up to `count` bytes of the file to `bytes`; false once the file
// has ended.
bool ReadMore(FileSystem& files, int fd, const std::string& path, std::string& bytes,
              std::size_t count, std::size_t maxBytes) {
  char chunk[8192];
  for (std::size_t appended = 0; appended < count;) {
    const ssize_t got = files.Read(fd, chunk, std::min(sizeof chunk, count - appended));
    if (got < 0) {
      if (errno == EINTR) continue;
      throw MakeFileError(FileAction::Read, path, errno);
    }
    if (got == 0) return false;
    if (bytes.size() + static_cast<std::size_t>(got) > maxBytes) throw TooLarge(path, maxBytes);
    bytes.append(chunk, static_cast<std::size_t>(got));
    appended += static_cast<std::size_t>(got);
  }
  return true;
}

}  // namespace

std::vector<std::string> ReadTextFileLines(const std::string& path, const TextReading& reading) {
  PosixFileSystem files;
  return ReadTextFileLines(path, reading, files);
}

std::vector<std::string> ReadTextFileLines(const std::string& path, const TextReading& reading,
                                           FileSystem& files) {
  // Non-blocking open, so that a chosen pipe cannot hang the window; only
  // ordinary files are read.
  FileDescriptor file(
      files, OpenRetrying(files, path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (file.get() < 0) {
    const int error = errno;
    // A socket cannot be opened at all; what matters is that it is no file.
    struct stat info {};
    if (error == ENXIO && files.Stat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode))
      throw NoOrdinaryFile(path, error);
    throw MakeFileError(FileAction::Open, path, error);
  }
  struct stat info {};
  if (files.Fstat(file.get(), &info) != 0) throw MakeFileError(FileAction::Open, path, errno);
  if (S_ISDIR(info.st_mode)) throw MakeFileError(FileAction::Open, path, EISDIR);
  if (!S_ISREG(info.st_mode)) throw NoOrdinaryFile(path, 0);
  // Refused unread by its size, and read no further than that size if it
  // grows meanwhile or reports less than it holds.
  if (static_cast<std::uintmax_t>(info.st_size) > reading.maxBytes)
    throw TooLarge(path, reading.maxBytes);

  // Read in growing steps, so that the work stays in proportion to what
  // is read; after each step, the lines complete so far are offered to
  // reading.wantsMore, and once it says no, the rest of the file stays
  // unread.
  std::string bytes;
  for (std::size_t step = std::max<std::size_t>(reading.firstStepBytes, 1);; step *= 2) {
    if (!ReadMore(files, file.get(), path, bytes, step, reading.maxBytes))
      return SplitTextLines(DecodeTextBytes(bytes), reading.wantsMore);
    if (!reading.wantsMore) continue;
    // Only lines closed by a line end: the next bytes cannot change them.
    const std::string text = DecodeTextBytes(bytes);
    const std::size_t lastEnd = text.find_last_of("\r\n");
    if (lastEnd == std::string::npos) continue;
    std::vector<std::string> lines =
        SplitTextLines(std::string_view(text).substr(0, lastEnd + 1), reading.wantsMore);
    if (!reading.wantsMore(lines)) return lines;
  }
}

}  // namespace zeilade
