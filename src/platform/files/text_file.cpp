#include "platform/files/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string_view>

#include "platform/files/file_error.h"
#include "platform/files/text_lines.h"

namespace zeilade {
namespace {

// Closes the descriptor on every way out.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now and reports the close's own error, which can be the first
  // sign of a full disk on some file systems.
  int Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
  int fd;
  do fd = ::open(path, flags, mode);
  while (fd < 0 && errno == EINTR);
  return fd;
}

// 0 or the errno of the first failing write.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A hidden name beside the target that no other save of this or another
// process picks at the same moment; O_EXCL guards against the rest.
std::string TemporaryNameFor(const std::string& path, int attempt) {
  static std::atomic<unsigned> counter{0};
  const std::string folder = FolderOf(path);
  return folder + "." + path.substr(folder.size()) + "." + std::to_string(::getpid()) + "." +
         std::to_string(counter++) + "-" + std::to_string(attempt) + ".tmp";
}

}  // namespace

std::vector<std::string> ReadTextFileLines(const std::string& path) {
  // Non-blocking open, so that a chosen pipe cannot hang the window; only
  // ordinary files are read.
  FileDescriptor file(OpenRetrying(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (file.get() < 0) throw MakeFileError(FileAction::Open, path, errno);
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) throw MakeFileError(FileAction::Open, path, errno);
  if (S_ISDIR(info.st_mode)) throw MakeFileError(FileAction::Open, path, EISDIR);
  if (!S_ISREG(info.st_mode))
    throw MakeFileError(FileAction::Open, path,
                        std::string_view("Das ist keine gewöhnliche Datei"));

  std::string bytes;
  char chunk[8192];
  for (;;) {
    const ssize_t got = ::read(file.get(), chunk, sizeof chunk);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw MakeFileError(FileAction::Read, path, errno);
    }
    if (got == 0) break;
    bytes.append(chunk, static_cast<std::size_t>(got));
  }
  return SplitTextLines(DecodeTextBytes(bytes));
}

namespace {

// Overwrites the file where it stands: used only where no temporary file can
// be made beside it, so a folder the player may not write to still takes a
// save into a file they may write to.
void OverwriteInPlace(const std::string& path, const std::string& text) {
  FileDescriptor file(
      OpenRetrying(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0666));
  if (file.get() < 0) throw MakeFileError(FileAction::Create, path, errno);
  int error = WriteAll(file.get(), text);
  if (error == 0 && ::fsync(file.get()) != 0) error = errno;
  const int closeError = file.Close();
  if (error == 0) error = closeError;
  if (error != 0) throw MakeFileError(FileAction::Create, path, error);
}

}  // namespace

void WriteTextFileLines(const std::string& path, const std::vector<std::string>& lines) {
  const std::string text = JoinTextLines(lines);

  // A file the player may not write to stays as it is, as it would for a
  // plain overwrite; the rename below would replace it regardless.
  if (::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) != 0)
    throw MakeFileError(FileAction::Create, path, EACCES);

  std::string temporary;
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    temporary = TemporaryNameFor(path, attempt);
    // 0666 less the umask: the same rights a plainly created file would get.
    fd = OpenRetrying(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0 && (errno == EACCES || errno == EPERM) && ::access(path.c_str(), W_OK) == 0) {
    OverwriteInPlace(path, text);
    return;
  }
  if (fd < 0) throw MakeFileError(FileAction::Create, path, errno);
  FileDescriptor file(fd);

  int error = WriteAll(file.get(), text);
  if (error == 0 && ::fsync(file.get()) != 0) error = errno;
  const int closeError = file.Close();
  if (error == 0) error = closeError;
  if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    throw MakeFileError(FileAction::Create, path, error);
  }
  // Makes the rename itself durable; the file is complete either way, so a
  // folder that refuses this is no reason to report a failed save.
  const std::string folder = FolderOf(path);
  FileDescriptor dir(
      OpenRetrying(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
}

}  // namespace zeilade
