/*
 * Guards the standard descriptors at both ends of a run: OccupyClosedStandardStreams has to come
 * before any file is opened, FinishStandardOutput after the last output.
 */
#include "cli/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <string>

#include "cli/console.h"
#include "cli/failure_text.h"

namespace zeilade::cli {
namespace {

std::string OutputReason(int error) {
  const int flags = ::fcntl(STDOUT_FILENO, F_GETFL);
  // Read-only access is how a placeholder from OccupyClosedStandardStreams is recognised.
  if (flags < 0 || (flags & O_ACCMODE) == O_RDONLY) return "Die Standardausgabe ist geschlossen";
  if (error != 0) return SystemReason(error);
  return "Ein Teil der Ausgabe ging verloren";
}

}  // namespace

void OccupyClosedStandardStreams() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (::fcntl(fd, F_GETFD) >= 0 || errno != EBADF) continue;
    // open() takes the lowest free number, usually fd itself; dup2 is needed only otherwise.
    const int placeholder = ::open("/dev/null", O_RDONLY);
    if (placeholder >= 0 && placeholder != fd) {
      ::dup2(placeholder, fd);
      ::close(placeholder);
    }
  }
}

int FinishStandardOutput(int status, std::ostream& err) {
  // Cleared so that an older error is not reported as the reason.
  errno = 0;
  std::cout.flush();
  const int error = errno;
  if (std::cout && std::fflush(stdout) == 0 && !std::ferror(stdout)) return status;
  err << "zeilade-cli: Die Ausgabe kann nicht geschrieben werden. " << OutputReason(error) << '\n';
  return kExitError;
}

}  // namespace zeilade::cli
