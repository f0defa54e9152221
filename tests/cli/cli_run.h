/*
 * Runs the command-line tool inside the test process with string streams for its output, so tests
 * can compare status and text directly.
 */
#pragma once

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"

namespace zeilade::testing {

// What one in-process run of the tool printed and returned.
struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

inline CliRun RunCli(std::vector<std::string> words, bool errIsTerminal = false) {
  std::ostringstream out, err;
  cli::Console console{out, err, errIsTerminal};
  CliRun run;
  run.status = cli::RunCli(words, console);
  run.out = out.str();
  run.err = err.str();
  return run;
}

inline std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // getline drops the \n but keeps a \r, and a final \n adds no empty line.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace zeilade::testing
