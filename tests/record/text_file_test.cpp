/*
 * Checks how text files are split, decoded, read and saved, and how failures are worded in German.
 * Saves run against the real file system, against one that fails at a chosen call, and in child
 * processes that crash or have lost root's rights; afterwards the tests look at bytes, mode, file
 * type and leftover names. The rule behind most of the saving tests is that an ordinary file is
 * replaced whole by way of a temporary file, while devices, pipes and open descriptors are written
 * into. Outputs are tested in two steps, a check on construction and a write later, because the
 * file may change in between. Reading is tested for its size limit and for stopping early where a
 * record ends.
 */
#include "files/text_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/time.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "cli/failure_text.h"
#include "files/file_error.h"
#include "files/text_lines.h"
#include "model/record_parse.h"
#include "record/faulty_file_system.h"
#include "record/ordinary_user.h"
#include "record/temp_folder.h"

namespace zeilade {
namespace {

using Lines = std::vector<std::string>;

// CR LF is one line end, but LF CR is two, and CR CR LF is a CR followed by a CR LF; both leave an
// empty line between a and b. An end at the close of the text opens no further line: "a\n" is one
// line, and the empty text is none.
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
  // The s suffix keeps the zero bytes, at which a plain C string would end. The literals are split
  // after an escape where the next character is a digit or letter that would otherwise be drawn
  // into it, as in \0 before 5. The surrogate pair reads D83D DE00, which is U+1F600.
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

// Line ends separate lines and do not close the last one, so one line gives no CR LF at all.
TEST(TextLines, JoinPutsCrLfBetweenLinesOnly) {
  EXPECT_EQ(JoinTextLines({"Nr. 7", "4.1 -> 1.1"}), "Nr. 7\r\n4.1 -> 1.1");
  EXPECT_EQ(JoinTextLines({"Nr. 7"}), "Nr. 7");
  EXPECT_EQ(JoinTextLines({}), "");
}

// Gives these tests their own suite name; the relative names they use land in the temporary folder
// that the base class makes current.
class TextFile : public testing::TempFolder {};

TEST_F(TextFile, WritesExactBytesAndReplacesTheOldFileLeavingNothingElse) {
  // The old text is longer than the new one, so writing over it without cutting it off would leave
  // a tail behind.
  WriteBytes("NR007.ZLD", "an older, longer record that must vanish");
  WriteTextFileLines("NR007.ZLD", {"Nr. 7", "4.1 -> 1.1"});
  EXPECT_EQ(ReadBytes("NR007.ZLD"), "Nr. 7\r\n4.1 -> 1.1");
  EXPECT_EQ(Names(), Lines{"NR007.ZLD"});
  EXPECT_EQ(ReadTextFileLines("NR007.ZLD"), (Lines{"Nr. 7", "4.1 -> 1.1"}));
}

TEST_F(TextFile, SavedFileGetsTheUsualRights) {
  // The mask is set so that the result does not depend on who runs the tests: 0666 without 022 is
  // 0644. It holds for the whole process and is therefore put back right after the save. A
  // temporary file created with 0600 and merely renamed would show here.
  const mode_t old = ::umask(022);
  WriteTextFileLines("NR007.ZLD", {"Nr. 7"});
  ::umask(old);
  struct stat info {};
  ASSERT_EQ(::stat("NR007.ZLD", &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0644u);
}

TEST_F(TextFile, ReadsEveryLineEndAndMarkAlike) {
  using namespace std::string_literals;
  // The last text is UTF-16 with the low byte first, where CR LF takes four bytes. It has to be
  // decoded before it is split, or zero bytes would remain in the lines.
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
      EXPECT_EQ(cli::FileErrorText(error), c.message);
    }
  }
  EXPECT_EQ(Names(), Lines{"NR007.ZLD"});  // no temporary file left behind
}

TEST_F(TextFile, OpenErrorsNameTheFileAndTheReasonInGerman) {
  std::filesystem::create_directory("folder.zld");
  // Opening a pipe for reading normally waits for a writer, and none ever comes here. The reader
  // must find out what it has before it waits, or this test hangs.
  ASSERT_EQ(::mkfifo("pipe.zld", 0600), 0);
  const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, "socket.zld");
  // Binding is what puts the socket's name into the folder; nobody needs to listen on it.
  ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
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
      {"socket.zld",
       "Die Datei \"socket.zld\" kann nicht geöffnet werden. Das ist keine gewöhnliche Datei"},
  };
  for (const auto& c : cases) {
    try {
      ReadTextFileLines(c.path);
      ADD_FAILURE() << "read " << c.path;
    } catch (const FileError& error) {
      EXPECT_EQ(cli::FileErrorText(error), c.message);
    }
  }
  ::close(listener);
}

// --- Saving under faults: nothing may damage the file already there. ---

using Call = testing::FaultyFileSystem::Call;

const Lines kNewRecord{"Nr. 7", "4.1 -> 1.1"};
// Longer than the new record and different from it after the first line, so a save that wrote into
// the old file would show, whether it was cut short or only partly written.
const std::string kOldRecord = "Nr. 7\r\n2.8 -> 1.1\r\n3.3 -> 2.8";

// The message of the FileError that saving throws, or "saved".
std::string SaveOutcome(const std::string& path, FileSystem& files) {
  // Only a FileError becomes text. Anything else thrown passes through and fails the test that
  // called.
  try {
    WriteTextFileLines(path, kNewRecord, files);
    return "saved";
  } catch (const FileError& error) {
    return cli::FileErrorText(error);
  }
}

// The same outcome on the real file system.
std::string SaveOutcome(const std::string& path) {
  PosixFileSystem files;
  return SaveOutcome(path, files);
}

TEST_F(TextFile, NoFaultOfTheFileSystemDamagesTheOldFile) {
  // This ending belongs to failures after the temporary file exists; the next one belongs to a
  // temporary file that could not be made. The cases for Access and Lstat fail before either stage
  // and carry the bare reason.
  const std::string kept = "; die vorhandene Datei bleibt unverändert";
  const std::string noTemporary =
      ": im Ordner lässt sich keine Zwischendatei anlegen, darum bleibt die vorhandene Datei "
      "unverändert";
  const std::string full = "Nicht genügend Speicherplatz auf dem Datenträger";
  const std::string broken = "Ein- oder Ausgabefehler des Datenträgers";
  // A fault names the call, which occurrence of it fails, the error number and, where given, how
  // many bytes still get through. {Write, 1, ENOSPC, 4} lets four bytes of the first write pass
  // and then reports a full disk.
  const struct {
    const char* what;
    testing::FaultyFileSystem::Fault fault;
    std::string reason;
  } cases[] = {
      {"a full disk", {Call::Write, 1, ENOSPC}, full + kept},
      {"a disk that fills up mid-write", {Call::Write, 1, ENOSPC, 4}, full + kept},
      {"a quota used up", {Call::Write, 1, EDQUOT}, full + kept},
      {"a failing write", {Call::Write, 1, EIO}, broken + kept},
      {"a failing fsync", {Call::Fsync, 1, EIO}, broken + kept},
      {"a close that finds the disk full", {Call::Close, 1, ENOSPC}, full + kept},
      {"a failing rename", {Call::Rename, 1, EIO}, broken + kept},
      {"a rename across devices",
       {Call::Rename, 1, EXDEV},
       "Ziel und Quelle liegen auf verschiedenen Datenträgern" + kept},
      {"no right to a temporary file", {Call::Open, 1, EACCES}, "Zugriff verweigert" + noTemporary},
      {"no room for a temporary file", {Call::Open, 1, ENOSPC}, full + noTemporary},
      {"a read-only file system", {Call::Access, 1, EROFS}, "Der Datenträger ist schreibgeschützt"},
      {"a file that cannot be looked at", {Call::Lstat, 1, EIO}, broken},
      {"a mode that cannot be kept", {Call::Fchmod, 1, EIO}, broken + kept},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The old record is laid down afresh each time, so damage done in one case cannot show up in
    // the next.
    WriteBytes("NR007.ZLD", kOldRecord);
    testing::FaultyFileSystem files(c.fault);
    EXPECT_EQ(SaveOutcome("NR007.ZLD", files),
              "Die Datei \"NR007.ZLD\" kann nicht erstellt werden. " + c.reason);
    EXPECT_EQ(ReadBytes("NR007.ZLD"), kOldRecord);
    EXPECT_EQ(Names(), Lines{"NR007.ZLD"});  // no temporary file left behind
  }
  // A new file: nothing of it is left, and nothing is said of an old one.
  for (const int error : {ENOSPC, EIO}) {
    // Four bytes are already written when the fault comes, so there is a begun file to clear away.
    // With no older file present, the message ends after the reason.
    testing::FaultyFileSystem files({Call::Write, 1, error, 4});
    EXPECT_EQ(SaveOutcome("NR008.ZLD", files),
              "Die Datei \"NR008.ZLD\" kann nicht erstellt werden. " + cli::SystemReason(error));
  }
  // The same refusal as above for a temporary file, but without the words about an existing file,
  // since there is none.
  testing::FaultyFileSystem refusingFolder({Call::Open, 1, EACCES});
  EXPECT_EQ(SaveOutcome("NR008.ZLD", refusingFolder),
            "Die Datei \"NR008.ZLD\" kann nicht erstellt werden. Zugriff verweigert");
  EXPECT_EQ(Names(), Lines{"NR007.ZLD"});
}

TEST_F(TextFile, ACrashMidSaveLeavesTheOldFileWhole) {
  WriteBytes("NR007.ZLD", kOldRecord);
  // The child inherits the current folder and can use the same relative name.
  const pid_t child = ::fork();
  if (child == 0) {
    // Four bytes reach the disk, then the process ends.
    testing::FaultyFileSystem files({Call::Write, 1, EIO, 4});
    // Leaving with _exit from inside the failing write runs no destructors and no clean-up, much
    // like a crash. Had the save come back instead, the child would end with 1.
    files.beforeFault = [] { ::_exit(0); };
    SaveOutcome("NR007.ZLD", files);
    ::_exit(1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // Status 0 proves that the child really ended in the middle of the write; without it the next
  // check would also pass if nothing had been saved at all.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // The names in the folder are not compared, because the interrupted save may leave its temporary
  // file there.
  EXPECT_EQ(ReadBytes("NR007.ZLD"), kOldRecord);
}

// Root may write anywhere, so these run as "nobody" in a child process.
TEST_F(TextFile, AsAnOrdinaryUserTheRightsDecideAndTheReasonIsTheTrueOne) {
  WriteBytes("NR007.ZLD", kOldRecord);
  ::chmod("NR007.ZLD", 0666);
  WriteBytes("NR008.ZLD", kOldRecord);
  ::chmod("NR008.ZLD", 0444);
  ::chmod(".", 0755);  // the ordinary user may read the folder, not write to it
  // NR007.ZLD may be written but its folder may not, so the save fails for want of a temporary
  // file and says so. NR008.ZLD is read-only itself, and that reason comes first, without a word
  // about temporary files.
  const struct {
    const char* path;
    const char* message;
  } cases[] = {
      {"NR009.ZLD", "Die Datei \"NR009.ZLD\" kann nicht erstellt werden. Zugriff verweigert"},
      {"NR007.ZLD",
       "Die Datei \"NR007.ZLD\" kann nicht erstellt werden. Zugriff verweigert: im Ordner lässt "
       "sich keine Zwischendatei anlegen, darum bleibt die vorhandene Datei unverändert"},
      {"NR008.ZLD", "Die Datei \"NR008.ZLD\" kann nicht erstellt werden. Zugriff verweigert"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(testing::AsOrdinaryUser([&] { return SaveOutcome(c.path); }), c.message);
  ::chmod(".", 0777);  // a folder open to all still keeps a read-only file
  // Renaming over a file asks for rights to the folder, not to the file. In a folder open to all
  // it would replace a read-only file, so the save has to look at the file's own rights as well.
  EXPECT_EQ(testing::AsOrdinaryUser([] { return SaveOutcome("NR008.ZLD"); }),
            "Die Datei \"NR008.ZLD\" kann nicht erstellt werden. Zugriff verweigert");
  ::chmod(".", 0700);
  EXPECT_EQ(ReadBytes("NR007.ZLD"), kOldRecord);
  EXPECT_EQ(ReadBytes("NR008.ZLD"), kOldRecord);
  EXPECT_EQ(Names(), (Lines{"NR007.ZLD", "NR008.ZLD"}));
}

TEST_F(TextFile, AReplacedFileKeepsModeAndOwnerWhileHardLinksKeepTheOldText) {
  WriteBytes("NR007.ZLD", kOldRecord);
  // Giving a file to another user takes root's rights, so this test fails at once for an ordinary
  // user.
  ASSERT_EQ(::chown("NR007.ZLD", 65534, 65534), 0);
  ASSERT_EQ(::chmod("NR007.ZLD", 0640), 0);
  ASSERT_EQ(::link("NR007.ZLD", "other-name.zld"), 0);
  EXPECT_EQ(SaveOutcome("NR007.ZLD"), "saved");
  struct stat info {};
  ASSERT_EQ(::stat("NR007.ZLD", &info), 0);
  // The wider mask takes in the set-user, set-group and sticky bits, so none of them may appear on
  // the new file.
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(info.st_uid, 65534u);
  EXPECT_EQ(info.st_gid, 65534u);
  EXPECT_EQ(ReadBytes("NR007.ZLD"), JoinTextLines(kNewRecord));
  // The rename puts a new file under the saved name only. The second hard link still leads to the
  // old one and so keeps its text.
  EXPECT_EQ(ReadBytes("other-name.zld"), kOldRecord);
}

TEST_F(TextFile, LinksAreFollowedAndTheFileTheyLeadToIsReplaced) {
  std::filesystem::create_directory("records");
  ASSERT_EQ(::symlink("records/NR007.ZLD", "direct.zld"), 0);
  ASSERT_EQ(::symlink("direct.zld", "chain.zld"), 0);
  ASSERT_EQ(::symlink("NR007.ZLD", "records/beside.zld"), 0);  // relative to its own folder
  ASSERT_EQ(::symlink((Folder() / "records/NR007.ZLD").c_str(), "absolute.zld"), 0);
  for (const char* path : {"direct.zld", "chain.zld", "records/beside.zld", "absolute.zld"}) {
    SCOPED_TRACE(path);
    WriteBytes("records/NR007.ZLD", kOldRecord);
    // The links are resolved first and the file at their end is replaced. Renaming over the given
    // path would turn the link into an ordinary file and leave the record in its folder as it was.
    EXPECT_EQ(SaveOutcome(path), "saved");
    EXPECT_EQ(ReadBytes("records/NR007.ZLD"), JoinTextLines(kNewRecord));
    EXPECT_TRUE(std::filesystem::is_symlink(path));
  }
  EXPECT_EQ(Names(), (Lines{"absolute.zld", "chain.zld", "direct.zld", "records"}));
}

std::filesystem::file_type TypeOf(const char* path) {
  // Does not follow a link, so a link is reported as a link and not as the thing it leads to.
  return std::filesystem::symlink_status(path).type();
}

// Devices of our own, so that a fault replaces nothing the system needs.
TEST_F(TextFile, ADeviceIsWrittenIntoNeverReplaced) {
  // Creating device nodes takes rights that even root may lack in a container, so the test is
  // skipped there. On Linux these numbers give devices that behave like /dev/null and /dev/full.
  if (::mknod("null.dev", S_IFCHR | 0666, ::makedev(1, 3)) != 0 ||
      ::mknod("full.dev", S_IFCHR | 0666, ::makedev(1, 7)) != 0)
    GTEST_SKIP() << "no device nodes here: " << std::strerror(errno);
  EXPECT_EQ(SaveOutcome("null.dev"), "saved");
  // The second device accepts being opened and refuses the write for lack of space, so the error
  // has to come from the writing itself.
  EXPECT_EQ(SaveOutcome("full.dev"),
            "Die Datei \"full.dev\" kann nicht erstellt werden. Nicht genügend Speicherplatz auf "
            "dem Datenträger");
  EXPECT_EQ(TypeOf("null.dev"), std::filesystem::file_type::character);
  EXPECT_EQ(TypeOf("full.dev"), std::filesystem::file_type::character);
  EXPECT_EQ(Names(), (Lines{"full.dev", "null.dev"}));
}

TEST_F(TextFile, WhatIsNoOrdinaryFileIsWrittenIntoOrRefusedButNeverReplaced) {
  std::filesystem::create_directory("folder");
  ASSERT_EQ(::symlink("folder", "to-folder.zld"), 0);
  ASSERT_EQ(::symlink("nowhere.zld", "dangling.zld"), 0);
  ASSERT_EQ(::symlink("loop.zld", "loop.zld"), 0);
  // Nobody has this pipe open for reading. A plain open for writing would wait for a reader, so
  // the save must open without waiting to be able to report it.
  ASSERT_EQ(::mkfifo("unread.fifo", 0600), 0);
  const struct {
    const char* path;
    const char* reason;
  } cases[] = {
      {"to-folder.zld", "Der Name bezeichnet einen Ordner"},
      {"dangling.zld", "Die symbolische Verknüpfung führt zu keiner vorhandenen Datei"},
      {"loop.zld", "Die symbolischen Verknüpfungen bilden eine Schleife"},
      {"unread.fifo", "Das Gerät ist nicht bereit oder niemand liest"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // Noted before the save and compared after it, which shows that the refusal also left the link
    // or pipe in its place.
    const auto type = TypeOf(c.path);
    EXPECT_EQ(SaveOutcome(c.path),
              "Die Datei \"" + std::string(c.path) + "\" kann nicht erstellt werden. " + c.reason);
    EXPECT_EQ(TypeOf(c.path), type);
  }
  // A link that leads nowhere is refused; the file it names must not be created on the way.
  EXPECT_FALSE(std::filesystem::exists("nowhere.zld"));

  // A pipe with a reader gets the text through the pipe.
  ASSERT_EQ(::mkfifo("read.fifo", 0600), 0);
  // The reader has to be there before the save starts. O_NONBLOCK lets this open return although
  // no writer exists yet.
  const int reader = ::open("read.fifo", O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_EQ(SaveOutcome("read.fifo"), "saved");
  char bytes[64] = {};
  // The 17 bytes stay in the pipe after the save has closed its end, so they can be read now in
  // one go.
  const ssize_t got = ::read(reader, bytes, sizeof bytes);
  ::close(reader);
  // A failed read gives -1, which would turn into a huge length; as 0 it gives an empty text and a
  // plain failed comparison.
  EXPECT_EQ(std::string(bytes, static_cast<std::size_t>(std::max<ssize_t>(got, 0))),
            JoinTextLines(kNewRecord));
  EXPECT_EQ(TypeOf("read.fifo"), std::filesystem::file_type::fifo);
}

// --- Descriptors, checks before the work, leftovers, long names. ---

std::string Slurp(int fd) {
  // Reads until the end of the data. On a pipe that end comes only when all write ends are closed,
  // so the caller must close its own first or this waits for ever.
  std::string bytes;
  char chunk[256];
  for (ssize_t got; (got = ::read(fd, chunk, sizeof chunk)) > 0;)
    bytes.append(chunk, static_cast<std::size_t>(got));
  return bytes;
}

// A shell's ">> all.csv" with "--csv /dev/stdout": the name leads to the
// open file, which is appended to, never renamed over.
TEST_F(TextFile, ADescriptorsNameIsWrittenIntoAtItsPlaceNeverReplaced) {
  WriteBytes("all.csv", "earlier\n");
  const int appending = ::open("all.csv", O_WRONLY | O_APPEND);
  ASSERT_GE(appending, 0);
  struct stat before {};
  ASSERT_EQ(::stat("all.csv", &before), 0);
  const std::string fd = std::to_string(appending);
  // A link to a link of the kernel: following names alone would end at all.csv and replace it, so
  // the save must notice the descriptor on the way.
  ASSERT_EQ(::symlink(("/proc/self/fd/" + fd).c_str(), "stdout.link"), 0);  // as /dev/stdout
  std::string expected = "earlier\n";
  for (const std::string& name :
       {"/dev/fd/" + fd, "/proc/self/fd/" + fd, "/proc/" + std::to_string(::getpid()) + "/fd/" + fd,
        std::string("stdout.link")}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(SaveOutcome(name), "saved");
    // Each save adds to what the earlier ones wrote, since the descriptor was opened for
    // appending. The records have no closing line end, so the next one starts directly after
    // "1.1".
    expected += JoinTextLines(kNewRecord);
    EXPECT_EQ(ReadBytes("all.csv"), expected);
  }
  struct stat after {};
  ASSERT_EQ(::stat("all.csv", &after), 0);
  // The same inode number shows that the file itself was written into; a rename would have brought
  // a new one.
  EXPECT_EQ(after.st_ino, before.st_ino);
  ::close(appending);

  // A pipe's name leads nowhere in the file system and is still written.
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  // The text is far smaller than a pipe's buffer, so the save finishes although nobody is reading
  // yet.
  EXPECT_EQ(SaveOutcome("/dev/fd/" + std::to_string(pipeEnds[1])), "saved");
  ::close(pipeEnds[1]);
  EXPECT_EQ(Slurp(pipeEnds[0]), JoinTextLines(kNewRecord));
  ::close(pipeEnds[0]);
  EXPECT_EQ(Names(), (Lines{"all.csv", "stdout.link"}));
}

TEST_F(TextFile, AnOutputIsCheckedBeforeAnyWorkAndFailsWithTheTrueReason) {
  // Writing into a pipe without a reader normally ends the process by this signal. Ignored, it
  // lets the write return an error that can be reported.
  const auto previous = std::signal(SIGPIPE, SIG_IGN);
  WriteBytes("read-only.csv", "kept");
  const int readOnly = ::open("read-only.csv", O_RDONLY);
  // Taking a second number and closing it gives one that was valid a moment ago and now stands for
  // no open file.
  const int closed = ::dup(readOnly);
  ::close(closed);
  ASSERT_EQ(::mkfifo("unread.fifo", 0600), 0);
  const struct {
    std::string path;
    std::string reason;
  } refusedAtOnce[] = {
      {"missing/table.csv", "Der Ordner existiert nicht"},
      {"/dev/fd/" + std::to_string(closed), "Die Datei ist nicht geöffnet"},
      {"/dev/fd/" + std::to_string(readOnly), "Sie ist nur zum Lesen geöffnet"},
      {"unread.fifo", "Das Gerät ist nicht bereit oder niemand liest"},
  };
  for (const auto& c : refusedAtOnce) {
    SCOPED_TRACE(c.path);
    try {
      // Constructing the output must already throw; nothing is written in this loop.
      TextFileOutput output(c.path);
      ADD_FAILURE() << "accepted " << c.path;
    } catch (const FileError& error) {
      EXPECT_EQ(cli::FileErrorText(error),
                "Die Datei \"" + c.path + "\" kann nicht erstellt werden. " + c.reason);
    }
  }
  ::close(readOnly);

  // A reader that goes away while the work runs: the write says so.
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  const std::string name = "/dev/fd/" + std::to_string(pipeEnds[1]);
  // Both ends are still open here, so the check passes. The reader is closed only afterwards,
  // which leaves the fault for Write to find.
  TextFileOutput output(name);
  ::close(pipeEnds[0]);
  try {
    output.Write(kNewRecord);
    ADD_FAILURE() << "wrote into a pipe nobody reads";
  } catch (const FileError& error) {
    EXPECT_EQ(cli::FileErrorText(error),
              "Die Datei \"" + name +
                  "\" kann nicht erstellt werden. Die Gegenseite der Pipe ist "
                  "geschlossen");
  }
  ::close(pipeEnds[1]);
  std::signal(SIGPIPE, previous);
  // Opening it for reading and being refused must not have emptied the file.
  EXPECT_EQ(ReadBytes("read-only.csv"), "kept");
  EXPECT_EQ(Names(), (Lines{"read-only.csv", "unread.fifo"}));
}

// A table is checked when the run starts and written when it ends: what is
// there by then decides, so a file made meanwhile keeps its mode and a
// folder put in its place is not replaced.
TEST_F(TextFile, AnOutputCheckedEarlyMeetsTheFileAsItIsWhenWritten) {
  // At this moment the file does not exist, so its mode cannot be known yet; Write has to look
  // again.
  TextFileOutput madeMeanwhile("made.csv");
  WriteBytes("made.csv", "someone else's");
  ASSERT_EQ(::chmod("made.csv", 0640), 0);
  madeMeanwhile.Write(kNewRecord);
  EXPECT_EQ(ReadBytes("made.csv"), JoinTextLines(kNewRecord));
  struct stat info {};
  ASSERT_EQ(::stat("made.csv", &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);

  // Here the file exists at the check and is a folder by the time of the write. The message speaks
  // of an exchange, not of a name that is a folder, because the earlier check had found a file.
  WriteBytes("swapped.csv", "");
  TextFileOutput swapped("swapped.csv");
  std::filesystem::remove("swapped.csv");
  std::filesystem::create_directory("swapped.csv");
  try {
    swapped.Write(kNewRecord);
    ADD_FAILURE() << "replaced a folder";
  } catch (const FileError& error) {
    EXPECT_EQ(cli::FileErrorText(error),
              "Die Datei \"swapped.csv\" kann nicht erstellt werden. Die Datei wurde während "
              "des Speicherns ausgetauscht");
  }
  EXPECT_TRUE(std::filesystem::is_directory("swapped.csv"));
  EXPECT_EQ(Names(), (Lines{"made.csv", "swapped.csv"}));
}

TEST_F(TextFile, TablesEndWithALineEndRecordsDoNot) {
  // Ending the last line is an option of the call. Without it, as for the record below, the text
  // stops after its last character.
  WriteTextFileLines("table.csv", {"a,b", "1,2"}, {.endAfterLastLine = true});
  EXPECT_EQ(ReadBytes("table.csv"), "a,b\r\n1,2\r\n");
  WriteTextFileLines("record.zld", {"Nr. 7"});
  EXPECT_EQ(ReadBytes("record.zld"), "Nr. 7");
}

void SetAge(const char* path, int days, bool followLink = true) {
  // Goes one minute beyond the full days, so that an age of 2 is surely more than two days, while
  // 0 means a minute ago and not this very moment.
  const timespec times[2] = {{std::time(nullptr) - days * 24 * 3600 - 60, 0},
                             {std::time(nullptr) - days * 24 * 3600 - 60, 0}};
  ::utimensat(AT_FDCWD, path, times, followLink ? 0 : AT_SYMLINK_NOFOLLOW);
}

// A save killed half-way (kill -9) leaves its temporary file; the next save
// into that folder removes ours once they are a day old, and nothing else.
TEST_F(TextFile, StaleTemporaryFilesOfOursAreRemovedByTheNextSave) {
  // Removal needs all of it together: the exact naming, an age of at least a day, the same owner
  // and an ordinary file. Each case that stays breaks one of these, except notes.tmp, whose name
  // is foreign altogether.
  const struct {
    const char* name;
    int days;
    bool removed;
  } cases[] = {
      {".zeilade-4242-0-0.tmp", 2, true},
      {".zeilade-4242-1-0.tmp", 0, false},      // a save may still be writing it
      {".zeilade-4242-x-0.tmp", 2, false},      // not our naming
      {".zeilade-4242-2-0.tmp.bak", 2, false},  // nor this
      {"notes.tmp", 2, false},
      {".zeilade-4242-3-0.tmp", 2, false},  // another user's
      {".zeilade-4242-4-0.tmp", 2, false},  // a folder
  };
  for (const auto& c : cases) WriteBytes(c.name, "left over");
  ASSERT_EQ(::chown(".zeilade-4242-3-0.tmp", 65534, 65534), 0);
  std::filesystem::remove(".zeilade-4242-4-0.tmp");
  std::filesystem::create_directory(".zeilade-4242-4-0.tmp");
  // The ages are set last, because making the folder anew would give it the present time again.
  for (const auto& c : cases) SetAge(c.name, c.days);

  // Any save into the folder does the clearing; the file saved has nothing to do with the
  // leftovers.
  EXPECT_EQ(SaveOutcome("NR007.ZLD"), "saved");
  for (const auto& c : cases) EXPECT_EQ(std::filesystem::exists(c.name), !c.removed) << c.name;
}

// The temporary name is short and made in the folder itself, so a file
// whose path is near the system's limit saves like any other.
TEST_F(TextFile, AFileNearThePathLimitIsReplacedLikeAnyOther) {
  // The name is short, so that the folder's path alone is near the limit.
  std::string path = Folder().string();
  while (PATH_MAX - 5 - path.size() > 2 + 255 + 12) path += "/" + std::string(200, 'o');
  // Two slashes and the 12 characters of NR001207.ZLD are set aside, and the d's fill the rest.
  // The loop above stops once at most 269 characters are left, so this name has at most 255, the
  // usual limit for one name.
  path += "/" + std::string(PATH_MAX - 5 - path.size() - 2 - 12, 'd');
  std::filesystem::create_directories(path);
  path += "/NR001207.ZLD";
  ASSERT_EQ(path.size(), std::size_t{PATH_MAX - 5});
  WriteBytes(path, kOldRecord);
  // With PATH_MAX at 4096 the path has 4091 characters, 4079 of them up to the last slash. A
  // temporary name such as .zeilade-4242-0-0.tmp adds 21 and makes 4100, too long for a full path,
  // so it has to be reached from the opened folder.
  EXPECT_EQ(SaveOutcome(path), "saved");
  EXPECT_EQ(ReadBytes(path), JoinTextLines(kNewRecord));
  // Counts the entries of the deepest folder: the record alone, with no temporary file beside it.
  EXPECT_EQ(
      std::distance(std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()),
                    std::filesystem::directory_iterator()),
      1);
}

// The folder of a range is opened once: moved away meanwhile, it still gets
// every file, and nothing is left where it was.
TEST_F(TextFile, AnOutputFolderFollowsItsFolderAndNamesTheTrueFault) {
  std::filesystem::create_directory("records");
  OutputFolder folder("records");
  std::filesystem::rename("records", "moved");
  // The name "records" no longer exists, so this works only through the folder opened above, not
  // by joining path and file name again.
  folder.WriteFile("NR001.ZLD", kNewRecord);
  EXPECT_EQ(ReadBytes("moved/NR001.ZLD"), JoinTextLines(kNewRecord));
  EXPECT_EQ(Names(), Lines{"moved"});

  WriteBytes("plain-file", "");
  // Far beyond the limit for a name, so the system refuses it. The message shows the first 120
  // characters and an ellipsis.
  const std::string longName(3000, 'x');
  const struct {
    std::string path;
    std::string message;
  } cases[] = {
      {"missing", "Der Ordner \"missing\" kann nicht verwendet werden. Der Ordner existiert nicht"},
      {"plain-file", "Der Ordner \"plain-file\" kann nicht verwendet werden. Das ist kein Ordner"},
      {longName, "Der Ordner \"" + std::string(120, 'x') +
                     "\u2026\" kann nicht verwendet werden. Der Name ist zu lang"},
  };
  for (const auto& c : cases) {
    try {
      OutputFolder refused(c.path);
      ADD_FAILURE() << "accepted " << c.path.substr(0, 20);
    } catch (const FileError& error) {
      EXPECT_EQ(cli::FileErrorText(error), c.message);
    }
  }
}

// --- Reading: bounded whatever the file. ---

TEST_F(TextFile, ReadingHoldsABoundedAmountAndStopsWhereTheRecordDoes) {
  // A reading is bounded in two ways: by a number of bytes and by a function that is asked whether
  // more lines are wanted.
  const TextReading record{kRecordFileMaxBytes, RecordWantsMoreLines};
  const int fd = ::open("huge.zld", O_CREAT | O_WRONLY, 0644);
  // The file claims its size without filling the disk. Its zero bytes contain no line end, so only
  // the limit on bytes can stop the reading.
  ASSERT_EQ(::ftruncate(fd, off_t{1} << 30), 0);  // 1 GiB of zero bytes, sparse
  ::close(fd);
  const std::string tooLarge =
      " kann nicht gelesen werden. Sie ist größer als 1 MiB und damit zu groß";
  try {
    ReadTextFileLines("huge.zld", record);
    ADD_FAILURE() << "read 1 GiB";
  } catch (const FileError& error) {
    EXPECT_EQ(cli::FileErrorText(error), "Die Datei \"huge.zld\"" + tooLarge);
  }
  // A file whose size says nothing is still read no further than the limit.
  try {
    // Files under /proc report a size of 0, so looking at the size beforehand does not help; the
    // bytes must be counted as they come. The empty second value sets no condition on the lines.
    ReadTextFileLines("/proc/self/status", {64, {}});
    ADD_FAILURE() << "read past the limit";
  } catch (const FileError& error) {
    EXPECT_TRUE(
        cli::FileErrorText(error).ends_with("Sie ist größer als 64 Bytes und damit zu groß"))
        << cli::FileErrorText(error);
  }
  // The lines after the stop are not kept; nor are those after one move too many.
  WriteBytes("stop.zld", "Nr. 1\r\n4.1 -> 1.1\n\n" + std::string(500000, '\n') + "9.9 -> 1.1");
  // The empty line that ends the record is still handed over, and reading ends with it. The half
  // million line ends after it and the last move do not appear.
  EXPECT_EQ(ReadTextFileLines("stop.zld", record), (Lines{"Nr. 1", "4.1 -> 1.1", ""}));
  // What follows the stop is not even read: a disk that fails past the
  // first few kilobytes goes unnoticed.
  testing::FaultyFileSystem failingLater({Call::Read, 2, EIO});
  // The stop lies within the first read, so the second, which would fail, must never be asked for.
  EXPECT_EQ(ReadTextFileLines("stop.zld", record, failingLater),
            (Lines{"Nr. 1", "4.1 -> 1.1", ""}));
  std::string long_record = "Nr. 1";
  for (int i = 0; i < 600; ++i) long_record += "\n4.1 -> 1.1";
  WriteBytes("long.zld", long_record);
  // The header, 500 moves and one more make 502. That extra move has to be kept, or the parser
  // could not tell a record that is too long from a full one.
  EXPECT_EQ(ReadTextFileLines("long.zld", record).size(), 502u);
  WriteBytes("other.zld", "no record\nat all");
  // A first line without the header settles that this is no record, so the rest is not wanted. The
  // line itself is kept for the header test.
  EXPECT_EQ(ReadTextFileLines("other.zld", record), Lines{"no record"});

  // The same file with the fault in the first read: now it strikes before the stop is found and
  // must be reported.
  testing::FaultyFileSystem failingDisk({Call::Read, 1, EIO});
  try {
    ReadTextFileLines("stop.zld", record, failingDisk);
    ADD_FAILURE() << "read through a failing disk";
  } catch (const FileError& error) {
    EXPECT_EQ(cli::FileErrorText(error),
              "Die Datei \"stop.zld\" kann nicht gelesen werden. Ein- oder Ausgabefehler des "
              "Datenträgers");
  }
}

// --- Every reason and every failure reaches the player in German. ---

TEST(FileErrorText, EveryReasonIsGerman) {
  EXPECT_EQ(cli::SystemReason(EACCES), "Zugriff verweigert");
  EXPECT_EQ(cli::SystemReason(EROFS), "Der Datenträger ist schreibgeschützt");
  EXPECT_EQ(cli::SystemReason(EXDEV), "Ziel und Quelle liegen auf verschiedenen Datenträgern");
  // A number without a text of its own still gets a German sentence, with the number in it.
  EXPECT_EQ(cli::SystemReason(4095), "Unbekannter Systemfehler Nr. 4095");
  // The system's own (English) words never show, whatever the number.
  for (int error = 1; error < 200; ++error)
    EXPECT_EQ(cli::SystemReason(error).find(std::strerror(error)), std::string::npos) << error;
}

std::string TextOf(const std::function<void()>& failure) {
  try {
    failure();
  } catch (...) {
    // The text is made from the exception being handled at this moment, so it must be asked for
    // inside the handler.
    return cli::CurrentFailureText();
  }
  // Keeps a function that throws nothing from passing: this text matches none of the expected
  // ones.
  return "(nothing thrown)";
}

TEST(FailureText, WhateverIsThrownTheLineIsGerman) {
  EXPECT_EQ(TextOf([] { throw MakeFileError(FileAction::Open, "a.zld", ENOENT); }),
            "Die Datei \"a.zld\" kann nicht geöffnet werden. Datei oder Ordner nicht gefunden");
  EXPECT_EQ(TextOf([] { throw std::bad_alloc(); }), "Nicht genügend Arbeitsspeicher");
  // A system error that belongs to no file gets its reason from the error number, behind a general
  // opening word.
  EXPECT_EQ(TextOf([] { throw std::system_error(EAGAIN, std::generic_category()); }),
            "Systemfehler: Vorübergehend nicht verfügbar, bitte später noch einmal versuchen");
  // The exception's own English text must not show through; what is left is the general sentence.
  EXPECT_EQ(TextOf([] { throw std::length_error("vector::reserve"); }),
            "Unerwarteter Fehler im Programm");
  // An int is no std::exception, so this reaches the player only if the last resort catches
  // whatever is thrown.
  EXPECT_EQ(TextOf([] { throw 7; }), "Unerwarteter Fehler im Programm");
}

}  // namespace
}  // namespace zeilade
