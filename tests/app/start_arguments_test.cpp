/*
 * Feeds command lines to ReadStartArguments and compares what comes back: an exit status, a record
 * path and the text on two streams. No status means that the game starts, 0 that help or version
 * was printed to the output stream, 2 that one line went to the error stream. The tests are tables
 * of word lists run through a single helper.
 */
#include "app/start_arguments.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace zeilade {
namespace {

struct Outcome {
  std::optional<int> exitStatus;
  std::optional<std::string> recordPath;
  std::string out;
  std::string err;
};

// Takes the words by value so that the program name can go in front: {"-v"} becomes argc 2 with
// "zeilade" and "-v". The pointers in argv refer to these strings, so the list must be complete
// before they are gathered.
Outcome Read(std::vector<std::string> words) {
  words.insert(words.begin(), "zeilade");
  std::vector<const char*> argv;
  for (const std::string& word : words) argv.push_back(word.c_str());
  std::ostringstream out;
  std::ostringstream err;
  const StartArguments start =
      ReadStartArguments(static_cast<int>(argv.size()), argv.data(), out, err);
  return {start.exitStatus, start.recordPath, out.str(), err.str()};
}

const std::string kHint = " (\"zeilade --help\" zeigt den Aufruf)\n";

TEST(StartArguments, FileIsTakenByteForByteAndNothingIsPrinted) {
  const struct {
    std::vector<std::string> words;
    std::optional<std::string> path;
  } cases[] = {
      {{}, std::nullopt},
      {{"NR001207.ZLD"}, "NR001207.ZLD"},
      {{"/tmp/Spiel mit Lücke.zld"}, "/tmp/Spiel mit Lücke.zld"},
      {{"latin1-\xFC.zld"}, "latin1-\xFC.zld"},  // no valid UTF-8
      {{"--", "-v.zld"}, "-v.zld"},
      {{"-"}, "-"},
      {{""}, ""},  // refused later, by the file layer, in the error box
  };
  for (const auto& c : cases) {
    const Outcome outcome = Read(c.words);
    EXPECT_EQ(outcome.exitStatus, std::nullopt);
    // Comparing optionals keeps no argument (nullopt) apart from an empty one ("").
    EXPECT_EQ(outcome.recordPath, c.path);
    EXPECT_EQ(outcome.out + outcome.err, "");
  }
}

TEST(StartArguments, HelpAndVersionEndAtOnceWithStatusZero) {
  for (const std::vector<std::string>& words : std::vector<std::vector<std::string>>{
           {"--help"}, {"-h"}, {"x.zld", "--help"}, {"--version", "--help"}}) {
    const Outcome outcome = Read(words);
    EXPECT_EQ(outcome.exitStatus, 0);
    // A result of 0 from rfind with position 0 means that the text begins with these words.
    EXPECT_EQ(outcome.out.rfind("Aufruf: zeilade [OPTION] [DATEI]\n", 0), 0u) << outcome.out;
    EXPECT_EQ(outcome.err, "");
  }
  for (const char* version : {"--version", "-v"}) {
    const Outcome outcome = Read({version});
    EXPECT_EQ(outcome.exitStatus, 0);
    EXPECT_EQ(outcome.out.rfind("zeilade 1.0\nCopyright (C) 2026", 0), 0u) << outcome.out;
    EXPECT_NE(outcome.out.find("GNU GPL Version 3 oder neuer"), std::string::npos);
  }
}

TEST(StartArguments, BadArgumentIsOneGermanLineAndStatusTwo) {
  // "-platform" is reported by its first letter only, and each control character as "?". The long
  // name is cut to 60 characters, two dashes and 58 x, followed by the ellipsis.
  const struct {
    std::vector<std::string> words;
    std::string err;
  } cases[] = {
      {{"--spiel=7"}, "zeilade: Unbekannte Option \"--spiel\"" + kHint},
      {{"-platform", "offscreen"}, "zeilade: Unbekannte Option \"-p\"" + kHint},
      {{"a.zld", "b.zld"}, "zeilade: Nur eine DATEI kann geöffnet werden" + kHint},
      {{"--version=2"}, "zeilade: Die Option \"--version=2\" nimmt keinen Wert" + kHint},
      // Control characters never reach the terminal, and a long name is cut.
      {{"--\x1B[2J\n"}, "zeilade: Unbekannte Option \"--?[2J?\"" + kHint},
      {{"--" + std::string(100, 'x')},
       "zeilade: Unbekannte Option \"--" + std::string(58, 'x') + "…\"" + kHint},
  };
  for (const auto& c : cases) {
    const Outcome outcome = Read(c.words);
    EXPECT_EQ(outcome.exitStatus, 2);
    EXPECT_EQ(outcome.recordPath, std::nullopt);
    EXPECT_EQ(outcome.err, c.err);
    EXPECT_EQ(outcome.out, "");
  }
}

}  // namespace
}  // namespace zeilade
