/*
 * Builds FileError values: the two factories settle the problem and the constructor composes
 * what() from numbers alone, leaving the path out.
 */
#include "files/file_error.h"

#include <cerrno>

namespace zeilade {
namespace {

// The action's enum value indexes kActions, so both must keep the same order. Read (2) with
// TooLarge (8) and errno 0 gives "cannot read file (problem 8, errno 0)".
std::string TechnicalText(FileAction action, int systemError, FileProblem problem) {
  static constexpr const char* kActions[] = {"create", "open", "read", "use folder"};
  return std::string("cannot ") + kActions[static_cast<int>(action)] + " file (problem " +
         std::to_string(static_cast<int>(problem)) + ", errno " + std::to_string(systemError) + ")";
}

}  // namespace

FileError::FileError(FileAction action, std::string path, int systemError, FileProblem problem,
                     ExistingFile existing)
    : std::runtime_error(TechnicalText(action, systemError, problem)),
      action_(action),
      path_(std::move(path)),
      systemError_(systemError),
      problem_(problem),
      existing_(existing) {}

FileError FileError::TooLarge(FileAction action, std::string path, std::size_t limitBytes) {
  // The system error is 0 because no system call failed.
  FileError error(action, std::move(path), 0, FileProblem::TooLarge);
  error.limitBytes_ = limitBytes;
  return error;
}

FileError MakeFileError(FileAction action, std::string_view path, int errorNumber) {
  const bool makes = action == FileAction::Create || action == FileAction::UseFolder;
  // For Open and Read, ENOENT stays a plain system error, since there the file itself may be what
  // is missing.
  if (makes && errorNumber == ENOENT)
    return FileError(action, std::string(path), errorNumber, FileProblem::MissingFolder);
  if (action == FileAction::UseFolder && errorNumber == ENOTDIR)
    return FileError(action, std::string(path), errorNumber, FileProblem::NotAFolder);
  return FileError(action, std::string(path), errorNumber);
}

}  // namespace zeilade
