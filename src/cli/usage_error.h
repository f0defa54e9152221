#pragma once

#include "cli/german_error.h"

namespace zeilade::cli {

// A wrong argument or an unusable input, told in one German line; the
// command ends with exit status 2 and nothing else is written.
class UsageError : public GermanError {
 public:
  using GermanError::GermanError;
};

}  // namespace zeilade::cli
