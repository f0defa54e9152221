#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"

int main(int argc, char** argv) {
  const std::vector<std::string> words(argv + (argc > 0 ? 1 : 0), argv + argc);
  zeilade::cli::Console console{std::cout, std::cerr, ::isatty(STDERR_FILENO) == 1};
  const int status = zeilade::cli::RunCli(words, console);
  std::cout.flush();
  // Output that could not be written (a full disk, a closed pipe) is a failure too.
  if (!std::cout) return zeilade::cli::kExitError;
  return status;
}
