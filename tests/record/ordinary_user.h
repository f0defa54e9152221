#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace zeilade::testing {

// Runs body in a child process that has dropped root's rights to those of
// "nobody" (root may write anywhere, so only an ordinary user meets the
// rights of files and folders), and returns the text it returned, or a
// note of what went wrong instead. Exceptions end the child, never the
// test run it was forked from.
inline std::string AsOrdinaryUser(const std::function<std::string()>& body) {
  int channel[2];
  if (::pipe(channel) != 0) return "(no pipe)";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    std::string answer;
    if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
      answer = "(could not drop root's rights)";
    } else {
      try {
        answer = body();
      } catch (...) {
        answer = "(exception)";
      }
    }
    const ssize_t written = ::write(channel[1], answer.data(), answer.size());
    ::_exit(written == static_cast<ssize_t>(answer.size()) ? 0 : 1);
  }
  ::close(channel[1]);
  std::string answer;
  char chunk[512];
  for (ssize_t got; (got = ::read(channel[0], chunk, sizeof chunk)) > 0;)
    answer.append(chunk, static_cast<std::size_t>(got));
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) answer += "(child failed)";
  return answer;
}

}  // namespace zeilade::testing
