#include "app/texts.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <ios>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "cli/failure_text.h"

namespace zeilade {
namespace {

// A file's trouble too reads alike in both, for every action, reason and
// fate of the file that was there, whatever its name holds.
TEST(Texts, FileErrorsReadTheSameInTheWindowAndOnTheCommandLine) {
  const std::vector<FileAction> actions = {FileAction::Create, FileAction::Open, FileAction::Read,
                                           FileAction::UseFolder};
  const std::vector<FileProblem> problems = {FileProblem::SystemError,
                                             FileProblem::MissingFolder,
                                             FileProblem::NotAFolder,
                                             FileProblem::DanglingLink,
                                             FileProblem::OpenedForReadingOnly,
                                             FileProblem::ReplacedWhileSaving,
                                             FileProblem::NotOrdinaryToReplace,
                                             FileProblem::NotOrdinaryFile,
                                             FileProblem::NotARecord};
  const std::vector<ExistingFile> fates = {ExistingFile::NotThere, ExistingFile::Kept,
                                           ExistingFile::KeptNoTemporary};
  const std::vector<std::string> paths = {"NR001207.ZLD", "%1 %2 \x1B]0;owned\x07.zld",
                                          std::string(300, 'x') + "/\u00e4.zld"};
  for (const FileAction action : actions)
    for (const FileProblem problem : problems)
      for (const ExistingFile fate : fates)
        for (const std::string& path : paths)
          for (const int error : {0, EACCES, ENOSPC}) {
            const FileError failure(action, path, error, problem, fate);
            EXPECT_EQ(texts::FileErrorText(failure).toStdString(), cli::FileErrorText(failure));
          }
  for (const std::size_t limit : {std::size_t{64}, std::size_t{4} << 10, std::size_t{1} << 20}) {
    const FileError tooLarge = FileError::TooLarge(FileAction::Read, "huge.zld", limit);
    EXPECT_EQ(texts::FileErrorText(tooLarge).toStdString(), cli::FileErrorText(tooLarge));
  }
  // Every errno, so a reason added to one side alone shows.
  for (int error = 0; error < 200; ++error) {
    EXPECT_EQ(texts::SystemReason(error).toStdString(), cli::SystemReason(error)) << error;
    EXPECT_EQ(cli::SystemReason(error).find(std::strerror(error)), std::string::npos) << error;
  }
}

// Whatever is thrown, the window's box and the command line's line agree,
// and the box adds the full stop.
TEST(Texts, EveryFailureReadsTheSameInTheWindowAndOnTheCommandLine) {
  const std::vector<std::function<void()>> failures = {
      [] { throw MakeFileError(FileAction::Open, "a.zld", ENOENT); },
      [] { throw std::bad_alloc(); },
      [] { throw std::system_error(EAGAIN, std::generic_category()); },
      [] { throw std::system_error(1, std::iostream_category()); },
      [] { throw std::length_error("vector::reserve"); },
      [] { throw 7; },
  };
  for (const auto& failure : failures) {
    std::string box, line;
    try {
      failure();
    } catch (...) {
      box = texts::CurrentErrorBoxText().toStdString();
      line = cli::CurrentFailureText();
    }
    EXPECT_EQ(box, line + ".");
  }
}

}  // namespace
}  // namespace zeilade
