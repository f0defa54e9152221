#pragma once

#include <stdexcept>

namespace zeilade::cli {

// A wrong argument or an unusable input, told in one German line; the
// command ends with exit status 2 and nothing else is written.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace zeilade::cli
