#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zeilade {

enum class FileAction { Create, Open, Read, UseFolder };

// Why a file could not be used, where the system's error number alone does
// not say it.
enum class FileProblem {
  SystemError,           // the error number says it
  MissingFolder,         // the folder a file is made in does not exist
  NotAFolder,            // a folder to write into is something else
  DanglingLink,          // a symbolic link leads to no file
  OpenedForReadingOnly,  // a descriptor to write to was opened for reading
  ReplacedWhileSaving,   // the file became something else during the save
  NotOrdinaryToReplace,  // a socket or the like where a file would be replaced
  NotOrdinaryFile,       // a socket, device or pipe where a file is read
  TooLarge,              // larger than `limitBytes`, the most that is read
  NotARecord,            // read, but its first line is no record's header
};

// What became of a file that was there before a save failed.
enum class ExistingFile {
  NotThere,         // there was none, or the failure came before touching it
  Kept,             // the save failed; the file is as it was
  KeptNoTemporary,  // the folder takes no temporary file, so it was not tried
};

// A file that could not be created, opened, read or written: what was done,
// to which path, and why. It carries no words: the window and the command
// line tell it the player in their own, and what() is for a programmer only.
class FileError : public std::runtime_error {
 public:
  FileError(FileAction action, std::string path, int systemError,
            FileProblem problem = FileProblem::SystemError,
            ExistingFile existing = ExistingFile::NotThere);

  FileAction action() const { return action_; }
  // The path as it was asked for; quote it with QuotedExcerpt.
  const std::string& path() const { return path_; }
  // The errno behind it, or 0 when the reason is our own.
  int systemError() const { return systemError_; }
  FileProblem problem() const { return problem_; }
  ExistingFile existing() const { return existing_; }
  // For FileProblem::TooLarge: the most a read takes.
  std::size_t limitBytes() const { return limitBytes_; }

  static FileError TooLarge(FileAction action, std::string path, std::size_t limitBytes);

 private:
  FileAction action_;
  std::string path_;
  int systemError_;
  FileProblem problem_;
  ExistingFile existing_;
  std::size_t limitBytes_ = 0;
};

// How many characters of a file's name a message quotes at most.
inline constexpr std::size_t kQuotedPathCharacters = 120;

// The error for a failed system call on `path`. A file being created is
// missing by nature, so ENOENT there means its folder is missing; a folder
// to write into that is something else is told as such.
FileError MakeFileError(FileAction action, std::string_view path, int errorNumber);

}  // namespace zeilade
