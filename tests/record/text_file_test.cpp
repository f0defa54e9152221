#include "platform/files/text_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/files/file_error.h"
#include "platform/files/text_lines.h"
#include "record/temp_folder.h"

namespace zeilade {
namespace {

using Lines = std::vector<std::string>;

TEST(TextLines, AnyLineEndEndsALine) {
  const struct {
    const char* text;
    Lines lines;
  } cases[] = {
      {"a\r\nb", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\rb", {"a", "b"}},
      {"a\r\n", {"a"}},
      {"a\n", {"a"}},
      {"", {}},
      {"\r\n", {""}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}},
      {"a\n\nb\r", {"a", "", "b"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitTextLines(c.text), c.lines) << c.text;
}

TEST(TextLines, ByteOrderMarksDecodeToUtf8) {
  using namespace std::string_literals;
  const struct {
    std::string bytes;
    std::string text;
  } cases[] = {
      {"\xEF\xBB\xBFNr. 5\r\n", "Nr. 5\r\n"},
      {"\xFF\xFEN\0r\0.\0 \0"
       "5\0\n\0"s,
       "Nr. 5\n"},
      {"\xFE\xFF\0N\0r\0.\0 \0"
       "5\0\r"s,
       "Nr. 5\r"},
      {"\xFF\xFE\xE4\0"s, "\xC3\xA4"},                    // a-umlaut
      {"\xFF\xFE\x3D\xD8\x00\xDE"s, "\xF0\x9F\x98\x80"},  // a surrogate pair
      {"\xFF\xFE\x00\xDE"
       "A\0"s,
       "\xEF\xBF\xBD"
       "A"},  // a lone low surrogate
      {"\xFF\xFE"
       "A\0B"s,
       "A\xEF\xBF\xBD"},         // an odd last byte
      {"Nr. \xE4", "Nr. \xE4"},  // 8-bit text stays as it is
      {"\xEF\xBB", "\xEF\xBB"},  // half a mark is text
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeTextBytes(c.bytes), c.text);
}

TEST(TextLines, JoinPutsCrLfBetweenLinesOnly) {
  EXPECT_EQ(JoinTextLines({"Nr. 7", "4.1 -> 1.1"}), "Nr. 7\r\n4.1 -> 1.1");
  EXPECT_EQ(JoinTextLines({"Nr. 7"}), "Nr. 7");
  EXPECT_EQ(JoinTextLines({}), "");
}

class TextFile : public testing::TempFolder {};

TEST_F(TextFile, WritesExactBytesAndReplacesTheOldFileLeavingNothingElse) {
  WriteBytes("NR007.ZLD", "an older, longer record that must vanish");
  WriteTextFileLines("NR007.ZLD", {"Nr. 7", "4.1 -> 1.1"});
  EXPECT_EQ(ReadBytes("NR007.ZLD"), "Nr. 7\r\n4.1 -> 1.1");
  EXPECT_EQ(Names(), Lines{"NR007.ZLD"});
  EXPECT_EQ(ReadTextFileLines("NR007.ZLD"), (Lines{"Nr. 7", "4.1 -> 1.1"}));
}

TEST_F(TextFile, SavedFileGetsTheUsualRights) {
  const mode_t old = ::umask(022);
  WriteTextFileLines("NR007.ZLD", {"Nr. 7"});
  ::umask(old);
  struct stat info {};
  ASSERT_EQ(::stat("NR007.ZLD", &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0644u);
}

// Runs body as an ordinary user (root may write anywhere) in a child process;
// true when it returned true.
bool AsOrdinaryUser(const std::function<bool()>& body) {
  const pid_t child = ::fork();
  if (child == 0) {
    const bool dropped = ::getuid() != 0 || (::setgid(65534) == 0 && ::setuid(65534) == 0);
    ::_exit(dropped && body() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(TextFile, RightsOfFileAndFolderDecideAsForAPlainOverwrite) {
  // A writable file in a folder the user may not write to still takes the save.
  WriteBytes("NR007.ZLD", "old");
  ::chmod("NR007.ZLD", 0666);
  ::chmod(".", 0755);
  EXPECT_TRUE(AsOrdinaryUser([] {
    WriteTextFileLines("NR007.ZLD", {"Nr. 7"});
    return ReadBytes("NR007.ZLD") == "Nr. 7";
  }));
  // A read-only file in a folder open to all is not replaced.
  WriteBytes("NR008.ZLD", "kept");
  ::chmod("NR008.ZLD", 0444);
  ::chmod(".", 0777);
  EXPECT_TRUE(AsOrdinaryUser([] {
    try {
      WriteTextFileLines("NR008.ZLD", {"Nr. 8"});
      return false;
    } catch (const FileError& error) {
      return std::string(error.what()).find("NR008.ZLD") != std::string::npos;
    }
  }));
  EXPECT_EQ(ReadBytes("NR008.ZLD"), "kept");
  ::chmod(".", 0700);
}

TEST_F(TextFile, ReadsEveryLineEndAndMarkAlike) {
  using namespace std::string_literals;
  for (const std::string& bytes : {"Nr. 7\r\n4.1 -> 1.1\r\n"s, "Nr. 7\n4.1 -> 1.1"s,
                                   "Nr. 7\r4.1 -> 1.1\r"s, "\xEF\xBB\xBFNr. 7\r\n4.1 -> 1.1"s,
                                   "\xFF\xFEN\0r\0.\0 \0"
                                   "7\0\r\0\n\0"
                                   "4\0.\0"
                                   "1\0 \0-\0>\0 \0"
                                   "1\0.\0"
                                   "1\0"s}) {
    WriteBytes("in.zld", bytes);
    EXPECT_EQ(ReadTextFileLines("in.zld"), (Lines{"Nr. 7", "4.1 -> 1.1"}));
  }
}

// Root ignores permission bits, so the failures come from the folder and
// the name themselves.
TEST_F(TextFile, CreateErrorsNameTheFileAndTheReasonInGerman) {
  std::filesystem::create_directory("NR007.ZLD");
  const struct {
    const char* path;
    const char* message;
  } cases[] = {
      {"missing/NR007.ZLD",
       "Die Datei \"missing/NR007.ZLD\" kann nicht erstellt werden. Der Ordner existiert nicht"},
      {"NR007.ZLD",
       "Die Datei \"NR007.ZLD\" kann nicht erstellt werden. Der Name bezeichnet einen Ordner"},
  };
  for (const auto& c : cases) {
    try {
      WriteTextFileLines(c.path, {"Nr. 7"});
      ADD_FAILURE() << "wrote " << c.path;
    } catch (const FileError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
  EXPECT_EQ(Names(), Lines{"NR007.ZLD"});  // no temporary file left behind
}

TEST_F(TextFile, OpenErrorsNameTheFileAndTheReasonInGerman) {
  std::filesystem::create_directory("folder.zld");
  ASSERT_EQ(::mkfifo("pipe.zld", 0600), 0);
  const struct {
    const char* path;
    const char* message;
  } cases[] = {
      {"gone.zld",
       "Die Datei \"gone.zld\" kann nicht geöffnet werden. Datei oder Ordner nicht gefunden"},
      {"folder.zld",
       "Die Datei \"folder.zld\" kann nicht geöffnet werden. Der Name bezeichnet einen Ordner"},
      {"pipe.zld",
       "Die Datei \"pipe.zld\" kann nicht geöffnet werden. Das ist keine gewöhnliche Datei"},
  };
  for (const auto& c : cases) {
    try {
      ReadTextFileLines(c.path);
      ADD_FAILURE() << "read " << c.path;
    } catch (const FileError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

TEST(FileErrorText, CommonReasonsAreGerman) {
  EXPECT_EQ(GermanReason(EACCES), "Zugriff verweigert");
  EXPECT_EQ(GermanReason(ENOSPC), "Nicht genügend Speicherplatz auf dem Datenträger");
  EXPECT_EQ(GermanReason(EROFS), "Der Datenträger ist schreibgeschützt");
  EXPECT_EQ(GermanReason(ENOENT), "Datei oder Ordner nicht gefunden");
  EXPECT_TRUE(GermanReason(EXDEV).starts_with("Systemfehler " + std::to_string(EXDEV) + ": "));
}

}  // namespace
}  // namespace zeilade
