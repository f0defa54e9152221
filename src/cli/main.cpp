#include <unistd.h>

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/failure_text.h"
#include "cli/standard_streams.h"

int main(int argc, char** argv) {
  zeilade::cli::OccupyClosedStandardStreams();
  // A write past the file-size limit or into a pipe nobody reads any more
  // fails with EFBIG or EPIPE and is reported, rather than ending the
  // program without a word and leaving a temporary file.
  std::signal(SIGXFSZ, SIG_IGN);
  std::signal(SIGPIPE, SIG_IGN);
  int status = zeilade::cli::kExitError;
  try {
    const std::vector<std::string> words(argv + (argc > 0 ? 1 : 0), argv + argc);
    zeilade::cli::Console console{std::cout, std::cerr, ::isatty(STDERR_FILENO) == 1};
    status = zeilade::cli::RunCli(words, console);
  } catch (...) {
    // RunCli catches what its commands throw; this is for the rest, such as
    // memory running out before a command starts.
    std::cerr << "zeilade-cli: " << zeilade::cli::CurrentFailureText() << '\n';
  }
  // Output that could not be written (a full disk, a closed descriptor) is
  // a failure too, and said so.
  return zeilade::cli::FinishStandardOutput(status, std::cerr);
}
