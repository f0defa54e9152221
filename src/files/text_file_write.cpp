#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string_view>

#include "files/file_descriptor.h"
#include "files/file_error.h"
#include "files/temporary_files.h"
#include "files/text_file.h"
#include "files/text_lines.h"

namespace zeilade {
namespace {

// The kernel's own limit on links in one path.
constexpr int kMaxLinksFollowed = 40;

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsDigits(std::string_view text) {
  return !text.empty() && text.size() <= 9 &&
         text.find_first_not_of("0123456789") == std::string_view::npos;
}

// A name the system gives to an open descriptor: /dev/fd/N or
// /proc/PROCESS/fd/N, which /dev/stdout and /dev/stderr lead to.
struct DescriptorName {
  enum class Owner { None, ThisProcess, OtherProcess } owner = Owner::None;
  int fd = -1;
};

DescriptorName ParseDescriptorName(std::string_view path) {
  std::string_view number;
  bool own = true;
  if (path.starts_with("/dev/fd/")) {
    number = path.substr(8);
  } else if (path.starts_with("/proc/")) {
    std::string_view rest = path.substr(6);
    const std::size_t slash = rest.find('/');
    if (slash == std::string_view::npos) return {};
    const std::string_view process = rest.substr(0, slash);
    rest.remove_prefix(slash + 1);
    if (!rest.starts_with("fd/")) return {};
    number = rest.substr(3);
    if (IsDigits(process))
      own = process == std::to_string(::getpid());
    else if (process != "self" && process != "thread-self")
      return {};
  } else {
    return {};
  }
  if (!IsDigits(number)) return {};
  return {own ? DescriptorName::Owner::ThisProcess : DescriptorName::Owner::OtherProcess,
          std::stoi(std::string(number))};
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
// the file at the end of its links, or the descriptor a link names.
struct SaveTarget {
  std::string path;
  bool exists = false;
  struct stat info {};
  DescriptorName descriptor;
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
  SaveTarget target;
  target.path = asked;
  for (int links = 0;; ++links) {
    // A descriptor's name stands for the open descriptor, not for the file
    // its link text names (a pipe's link leads nowhere at all).
    target.descriptor = ParseDescriptorName(target.path);
    if (target.descriptor.owner != DescriptorName::Owner::None) return target;
    if (files.Lstat(target.path.c_str(), &target.info) != 0) {
      const int error = errno;
      if (error == ENOENT && links > 0)
        throw FileError(FileAction::Create, asked, error, FileProblem::DanglingLink);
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

FileError FailedSave(const std::string& asked, bool exists, int error) {
  if (!exists) return MakeFileError(FileAction::Create, asked, error);
  return FileError(FileAction::Create, asked, error, FileProblem::SystemError, ExistingFile::Kept);
}

FileError NoTemporaryFile(const std::string& asked, int error) {
  return FileError(FileAction::Create, asked, error, FileProblem::SystemError,
                   ExistingFile::KeptNoTemporary);
}

// Gives the new file the old one's owner and mode. The owner may be refused
// to a user who does not own the old file; the file then stays theirs, and
// set-user and set-group bits are kept only along with the owner, as cp
// does. 0 or the errno of a mode that could not be set: the file would
// otherwise stay private, readable by its owner alone.
int KeepOwnerAndMode(FileSystem& files, int fd, const struct stat& old) {
  const bool ownerKept = files.Fchown(fd, old.st_uid, old.st_gid) == 0;
  if (!ownerKept) files.Fchown(fd, static_cast<uid_t>(-1), old.st_gid);
  const mode_t mode = old.st_mode & (ownerKept ? 07777 : 01777);
  if (files.Fchmod(fd, mode) == 0) return 0;
  const int error = errno;
  struct stat now {};
  // A file system without modes of its own may refuse and yet be right.
  if (files.Fstat(fd, &now) == 0 && (now.st_mode & 07777) == mode) return 0;
  return error;
}

// The file `name` in the open `folder` replaced whole by `text`, or made.
void ReplaceWhole(FileSystem& files, int folder, const std::string& name, const std::string& asked,
                  bool exists, const struct stat& old, std::string_view text) {
  const HeldSignals held;
  std::string temporary;
  int fd = -1;
  int error = 0;
  for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    temporary = TemporaryFileName(attempt);
    // A new file gets 0666 less the umask, as a plainly created one would; a
    // replacement starts private and takes the old file's mode below.
    fd = files.OpenAt(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY,
                      exists ? 0600 : 0666);
    if (fd < 0) error = errno;
    if (fd < 0 && error != EEXIST && error != EINTR) break;
  }
  if (fd < 0 && exists) throw NoTemporaryFile(asked, error);
  if (fd < 0) throw MakeFileError(FileAction::Create, asked, error);

  FileDescriptor file(files, fd);
  if (exists) error = KeepOwnerAndMode(files, fd, old);
  if (error == 0) error = WriteAll(files, fd, text);
  if (error == 0 && files.Fsync(fd) != 0) error = errno;
  const int closeError = file.Close();
  if (error == 0) error = closeError;
  if (error == 0 && files.RenameAt(folder, temporary.c_str(), name.c_str()) != 0) error = errno;
  if (error != 0) {
    files.UnlinkAt(folder, temporary.c_str());
    throw FailedSave(asked, exists, error);
  }
  // Makes the rename itself durable; the file is complete either way, so a
  // folder that refuses this is no reason to report a failed save.
  files.Fsync(folder);
}

// An existing file in an open folder may be replaced: the user may write
// to it (the rename would replace it regardless) and to the folder.
void CheckReplaceable(FileSystem& files, int folder, const std::string& name,
                      const std::string& asked, bool exists) {
  if (exists && files.AccessAt(folder, name.c_str(), W_OK) != 0)
    throw MakeFileError(FileAction::Create, asked, errno);
  if (files.AccessAt(folder, ".", W_OK) != 0) {
    if (exists) throw NoTemporaryFile(asked, errno);
    throw MakeFileError(FileAction::Create, asked, errno);
  }
}

std::string TextOf(const std::vector<std::string>& lines, const TextWriting& writing) {
  std::string text = JoinTextLines(lines);
  if (writing.endAfterLastLine && !lines.empty()) text += "\r\n";
  return text;
}

}  // namespace

struct TextFileOutput::Place {
  // A stream (descriptor, device, pipe) is held open; otherwise the folder
  // of the file to be replaced is.
  std::optional<FileDescriptor> stream;
  std::optional<FileDescriptor> folder;
  std::string name;
  bool written = false;
};

namespace {

void OpenDescriptor(FileSystem& files, const std::string& asked, const SaveTarget& target,
                    TextFileOutput::Place& place) {
  if (target.descriptor.owner == DescriptorName::Owner::ThisProcess) {
    // Our own descriptor, shared: its place and its mode (appending after
    // >>) stay as the shell set them.
    place.stream.emplace(files, files.Duplicate(target.descriptor.fd));
  } else {
    // Another process's: opened anew, appending, so nothing is overwritten.
    place.stream.emplace(files,
                         OpenRetrying(files, target.path.c_str(),
                                      O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  }
  if (place.stream->get() < 0) throw MakeFileError(FileAction::Create, asked, errno);
  struct stat info {};
  if (files.Fstat(place.stream->get(), &info) != 0)
    throw MakeFileError(FileAction::Create, asked, errno);
  if (S_ISDIR(info.st_mode)) throw MakeFileError(FileAction::Create, asked, EISDIR);
  const int flags = files.StatusFlags(place.stream->get());
  if (flags >= 0 && (flags & O_ACCMODE) == O_RDONLY)
    throw FileError(FileAction::Create, asked, EBADF, FileProblem::OpenedForReadingOnly);
}

// A device or pipe takes the text as a stream; replacing it would put an
// ordinary file where the system expects the device.
void OpenDevice(FileSystem& files, const std::string& asked, const SaveTarget& target,
                TextFileOutput::Place& place) {
  // Non-blocking open, so that a pipe nobody reads from is refused rather
  // than waited for.
  place.stream.emplace(files, OpenRetrying(files, target.path.c_str(),
                                           O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  const int fd = place.stream->get();
  if (fd < 0) throw MakeFileError(FileAction::Create, asked, errno);
  struct stat info {};
  if (files.Fstat(fd, &info) != 0) throw MakeFileError(FileAction::Create, asked, errno);
  if (!S_ISCHR(info.st_mode) && !S_ISFIFO(info.st_mode))
    throw FileError(FileAction::Create, asked, 0, FileProblem::ReplacedWhileSaving);
  if (files.ClearNonBlocking(fd) != 0) throw MakeFileError(FileAction::Create, asked, errno);
}

}  // namespace

TextFileOutput::TextFileOutput(const std::string& path) : TextFileOutput(path, ownFiles_) {}

TextFileOutput::TextFileOutput(const std::string& path, FileSystem& files)
    : files_(files), path_(path), place_(std::make_unique<Place>()) {
  const SaveTarget target = FindSaveTarget(files_, path_);
  if (target.descriptor.owner != DescriptorName::Owner::None) {
    OpenDescriptor(files_, path_, target, *place_);
    return;
  }
  if (target.exists) {
    if (S_ISDIR(target.info.st_mode)) throw MakeFileError(FileAction::Create, path_, EISDIR);
    if (S_ISCHR(target.info.st_mode) || S_ISFIFO(target.info.st_mode)) {
      OpenDevice(files_, path_, target, *place_);
      return;
    }
    if (!S_ISREG(target.info.st_mode))
      throw FileError(FileAction::Create, path_, 0, FileProblem::NotOrdinaryToReplace);
  }
  const std::string folder = FolderOf(target.path);
  place_->folder.emplace(files_, OpenRetrying(files_, folder.empty() ? "." : folder.c_str(),
                                              O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (place_->folder->get() < 0) {
    if (target.exists) throw NoTemporaryFile(path_, errno);
    throw MakeFileError(FileAction::Create, path_, errno);
  }
  place_->name = NameOf(target.path);
  CheckReplaceable(files_, place_->folder->get(), place_->name, path_, target.exists);
}

TextFileOutput::~TextFileOutput() = default;

void TextFileOutput::Write(const std::vector<std::string>& lines, const TextWriting& writing) {
  if (place_->written) throw MakeFileError(FileAction::Create, path_, EINVAL);
  place_->written = true;
  const std::string text = TextOf(lines, writing);
  if (place_->stream) {
    int error = WriteAll(files_, place_->stream->get(), text);
    const int closeError = place_->stream->Close();
    if (error == 0) error = closeError;
    if (error != 0) throw MakeFileError(FileAction::Create, path_, error);
    return;
  }
  const int folder = place_->folder->get();
  // A long run may have passed since the check: the file may have come,
  // gone or changed its mode meanwhile.
  struct stat info {};
  const bool exists = files_.FstatAt(folder, place_->name.c_str(), &info) == 0;
  if (!exists && errno != ENOENT) throw MakeFileError(FileAction::Create, path_, errno);
  if (exists && !S_ISREG(info.st_mode))
    throw FileError(FileAction::Create, path_, 0, FileProblem::ReplacedWhileSaving);
  RemoveStaleTemporaryFiles(files_, folder);
  ReplaceWhole(files_, folder, place_->name, path_, exists, info, text);
}

void WriteTextFileLines(const std::string& path, const std::vector<std::string>& lines,
                        const TextWriting& writing) {
  PosixFileSystem files;
  WriteTextFileLines(path, lines, files, writing);
}

void WriteTextFileLines(const std::string& path, const std::vector<std::string>& lines,
                        FileSystem& files, const TextWriting& writing) {
  TextFileOutput(path, files).Write(lines, writing);
}

OutputFolder::OutputFolder(const std::string& path) : OutputFolder(path, ownFiles_) {}

OutputFolder::OutputFolder(const std::string& path, FileSystem& files)
    : files_(files), path_(path), fd_(-1) {
  fd_ = OpenRetrying(files_, path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) throw MakeFileError(FileAction::UseFolder, path_, errno);
  if (files_.AccessAt(fd_, ".", W_OK) != 0) {
    const int error = errno;
    files_.Close(fd_);
    throw MakeFileError(FileAction::UseFolder, path_, error);
  }
  RemoveStaleTemporaryFiles(files_, fd_);
}

OutputFolder::~OutputFolder() {
  files_.Close(fd_);
}

void OutputFolder::WriteFile(const std::string& name, const std::vector<std::string>& lines,
                             const TextWriting& writing) {
  const std::string shown = path_.ends_with('/') ? path_ + name : path_ + "/" + name;
  struct stat info {};
  bool exists = files_.FstatAt(fd_, name.c_str(), &info) == 0;
  if (!exists && errno != ENOENT) throw MakeFileError(FileAction::Create, shown, errno);
  // A link or anything but an ordinary file takes the general road.
  if (exists && !S_ISREG(info.st_mode)) return WriteTextFileLines(shown, lines, files_, writing);
  CheckReplaceable(files_, fd_, name, shown, exists);
  ReplaceWhole(files_, fd_, name, shown, exists, info, TextOf(lines, writing));
}

}  // namespace zeilade
