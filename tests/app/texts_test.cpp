#include "app/texts.h"

#include <gtest/gtest.h>

#include <cerrno>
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

// Whatever is thrown, the window's box says what the command line's line
// says, with the full stop added.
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
