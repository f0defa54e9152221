#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string_view>

#include "files/file_descriptor.h"
#include "files/file_error.h"
#include "files/text_file.h"
#include "files/text_lines.h"

namespace zeilade {
namespace {

// The kernel's own limit on links in one path.
constexpr int kMaxLinksFollowed = 40;

constexpr std::string_view kNoTemporaryFile =
    ": im Ordner lässt sich keine Zwischendatei anlegen, darum bleibt die vorhandene Datei "
    "unverändert";
constexpr std::string_view kOldFileKept = "; die vorhandene Datei bleibt unverändert";

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A hidden name beside the target that no other save of this or another
// process picks at the same moment; O_EXCL guards against the rest. It is
// short whatever the target's name, so a long name leaves room for it.
std::string TemporaryNameBeside(const std::string& path, int attempt) {
  static std::atomic<unsigned> counter{0};
  return FolderOf(path) + ".zeilade-" + std::to_string(::getpid()) + "-" +
         std::to_string(counter++) + "-" + std::to_string(attempt) + ".tmp";
}

// 0 or the errno of the first failing write.
int WriteAll(FileSystem& files, int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = files.Write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (written == 0) return EIO;  // no progress: better an error than a loop
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

// Where a save of `asked` lands: the name itself or, for a symbolic link,
// the file at the end of its links.
struct SaveTarget {
  std::string path;
  bool exists = false;
  struct stat info {};
};

std::string LinkTarget(FileSystem& files, const std::string& asked, const std::string& link) {
  char buffer[PATH_MAX];
  const ssize_t length = files.ReadLink(link.c_str(), buffer, sizeof buffer);
  if (length < 0) throw MakeFileError(FileAction::Create, asked, errno);
  if (static_cast<std::size_t>(length) == sizeof buffer)
    throw MakeFileError(FileAction::Create, asked, ENAMETOOLONG);
  const std::string target(buffer, static_cast<std::size_t>(length));
  return target.starts_with('/') ? target : FolderOf(link) + target;
}

SaveTarget FindSaveTarget(FileSystem& files, const std::string& asked) {
  SaveTarget target{asked};
  for (int links = 0;; ++links) {
    if (files.Lstat(target.path.c_str(), &target.info) != 0) {
      const int error = errno;
      if (error == ENOENT && links > 0)
        throw MakeFileError(FileAction::Create, asked,
                            std::string_view("Die symbolische Verknüpfung führt zu keiner "
                                             "vorhandenen Datei"));
      if (error == ENOENT) return target;  // a new file
      throw MakeFileError(FileAction::Create, asked, error);
    }
    if (!S_ISLNK(target.info.st_mode)) {
      target.exists = true;
      return target;
    }
    if (links == kMaxLinksFollowed) throw MakeFileError(FileAction::Create, asked, ELOOP);
    target.path = LinkTarget(files, asked, target.path);
  }
}

FileError FailedSave(const std::string& asked, const SaveTarget& target, int error) {
  if (!target.exists) return MakeFileError(FileAction::Create, asked, error);
  return MakeFileError(FileAction::Create, asked, GermanReason(error) + std::string(kOldFileKept));
}

// A device or pipe takes the text as a stream; replacing it would put an
// ordinary file where the system expects the device.
void WriteIntoDevice(FileSystem& files, const std::string& asked, const SaveTarget& target,
                     std::string_view text) {
  // Non-blocking open, so that a pipe nobody reads from is refused rather
  // than waited for.
  FileDescriptor file(files, OpenRetrying(files, target.path.c_str(),
                                          O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (file.get() < 0) throw MakeFileError(FileAction::Create, asked, errno);
  struct stat info {};
  if (files.Fstat(file.get(), &info) != 0) throw MakeFileError(FileAction::Create, asked, errno);
  if (!S_ISCHR(info.st_mode) && !S_ISFIFO(info.st_mode))
    throw MakeFileError(FileAction::Create, asked,
                        std::string_view("Die Datei wurde während des Speicherns ausgetauscht"));
  int error = files.ClearNonBlocking(file.get()) == 0 ? 0 : errno;
  if (error == 0) error = WriteAll(files, file.get(), text);
  const int closeError = file.Close();
  if (error == 0) error = closeError;
  if (error != 0) throw MakeFileError(FileAction::Create, asked, error);
}

// Gives the new file the old one's owner and mode. Either may be refused to
// a user who does not own the old file; the file then stays theirs, with
// the mode of the temporary file, which for a replacement reads and writes
// for its owner only, so no one gains a right they lacked. Set-user and
// set-group bits are kept only along with the owner, as cp does.
void KeepOwnerAndMode(FileSystem& files, int fd, const struct stat& old) {
  const bool ownerKept = files.Fchown(fd, old.st_uid, old.st_gid) == 0;
  if (!ownerKept) files.Fchown(fd, static_cast<uid_t>(-1), old.st_gid);
  files.Fchmod(fd, old.st_mode & (ownerKept ? 07777 : 01777));
}

void ReplaceWhole(FileSystem& files, const std::string& asked, const SaveTarget& target,
                  std::string_view text) {
  std::string temporary;
  int fd = -1;
  int error = 0;
  for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    temporary = TemporaryNameBeside(target.path, attempt);
    // A new file gets 0666 less the umask, as a plainly created one would; a
    // replacement starts private and takes the old file's mode below.
    fd = OpenRetrying(files, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY,
                      target.exists ? 0600 : 0666);
    if (fd < 0) error = errno;
    if (fd < 0 && error != EEXIST) break;
  }
  if (fd < 0 && target.exists)
    throw MakeFileError(FileAction::Create, asked,
                        GermanReason(error) + std::string(kNoTemporaryFile));
  if (fd < 0) throw MakeFileError(FileAction::Create, asked, error);

  FileDescriptor file(files, fd);
  if (target.exists) KeepOwnerAndMode(files, fd, target.info);
  error = WriteAll(files, fd, text);
  if (error == 0 && files.Fsync(fd) != 0) error = errno;
  const int closeError = file.Close();
  if (error == 0) error = closeError;
  if (error == 0 && files.Rename(temporary.c_str(), target.path.c_str()) != 0) error = errno;
  if (error != 0) {
    files.Unlink(temporary.c_str());
    throw FailedSave(asked, target, error);
  }
  // Makes the rename itself durable; the file is complete either way, so a
  // folder that refuses this is no reason to report a failed save.
  const std::string folder = FolderOf(target.path);
  FileDescriptor dir(files, OpenRetrying(files, folder.empty() ? "." : folder.c_str(),
                                         O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) files.Fsync(dir.get());
}

}  // namespace

void WriteTextFileLines(const std::string& path, const std::vector<std::string>& lines) {
  PosixFileSystem files;
  WriteTextFileLines(path, lines, files);
}

void WriteTextFileLines(const std::string& path, const std::vector<std::string>& lines,
                        FileSystem& files) {
  const std::string text = JoinTextLines(lines);
  const SaveTarget target = FindSaveTarget(files, path);
  if (target.exists) {
    if (S_ISDIR(target.info.st_mode)) throw MakeFileError(FileAction::Create, path, EISDIR);
    if (S_ISCHR(target.info.st_mode) || S_ISFIFO(target.info.st_mode)) {
      WriteIntoDevice(files, path, target, text);
      return;
    }
    if (!S_ISREG(target.info.st_mode))
      throw MakeFileError(
          FileAction::Create, path,
          std::string_view("Das ist keine gewöhnliche Datei, sie wird nicht ersetzt"));
    // A file the user may not write to stays as it is, as it would for a
    // plain overwrite; the rename would replace it regardless. The reason is
    // the check's own: no right, or a read-only file system.
    if (files.Access(target.path.c_str(), W_OK) != 0)
      throw MakeFileError(FileAction::Create, path, errno);
  }
  ReplaceWhole(files, path, target, text);
}

}  // namespace zeilade
