#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <vector>

namespace zeilade {

// The system calls the text files go through, one for one with POSIX: each
// returns what the call returns and leaves its errno. Tests put a double in
// their place to make a disk fill up, a write, fsync or rename fail, or the
// program stop half-way, without a real file system that does so.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  virtual int Open(const char* path, int flags, mode_t mode) = 0;
  virtual ssize_t Read(int fd, void* buffer, std::size_t size) = 0;
  virtual ssize_t Write(int fd, const void* bytes, std::size_t size) = 0;
  virtual int Fsync(int fd) = 0;
  virtual int Close(int fd) = 0;
  virtual int Fstat(int fd, struct stat* info) = 0;
  virtual int Lstat(const char* path, struct stat* info) = 0;
  virtual ssize_t ReadLink(const char* path, char* buffer, std::size_t size) = 0;
  virtual int Access(const char* path, int mode) = 0;
  virtual int Fchown(int fd, uid_t owner, gid_t group) = 0;
  virtual int Fchmod(int fd, mode_t mode) = 0;
  virtual int ClearNonBlocking(int fd) = 0;
  virtual int Rename(const char* from, const char* to) = 0;
  virtual int Unlink(const char* path) = 0;
  // The same, relative to an open folder: names stay short however long
  // the folder's own path is. FstatAt does not follow a link.
  virtual int OpenAt(int folder, const char* name, int flags, mode_t mode) = 0;
  virtual int FstatAt(int folder, const char* name, struct stat* info) = 0;
  virtual int AccessAt(int folder, const char* name, int mode) = 0;
  virtual int RenameAt(int folder, const char* from, const char* to) = 0;
  virtual int UnlinkAt(int folder, const char* name) = 0;
  virtual int Stat(const char* path, struct stat* info) = 0;
  // A second descriptor of the same open file (close-on-exec).
  virtual int Duplicate(int fd) = 0;
  // fcntl(F_GETFL).
  virtual int StatusFlags(int fd) = 0;
  // The names in an open folder, "." and ".." left out; 0 or -1 with errno.
  virtual int FolderNames(int folder, std::vector<std::string>& names) = 0;
};

// The real system calls.
class PosixFileSystem : public FileSystem {
 public:
  int Open(const char* path, int flags, mode_t mode) override;
  ssize_t Read(int fd, void* buffer, std::size_t size) override;
  ssize_t Write(int fd, const void* bytes, std::size_t size) override;
  int Fsync(int fd) override;
  int Close(int fd) override;
  int Fstat(int fd, struct stat* info) override;
  int Lstat(const char* path, struct stat* info) override;
  ssize_t ReadLink(const char* path, char* buffer, std::size_t size) override;
  int Access(const char* path, int mode) override;
  int Fchown(int fd, uid_t owner, gid_t group) override;
  int Fchmod(int fd, mode_t mode) override;
  int ClearNonBlocking(int fd) override;
  int Rename(const char* from, const char* to) override;
  int Unlink(const char* path) override;
  int OpenAt(int folder, const char* name, int flags, mode_t mode) override;
  int FstatAt(int folder, const char* name, struct stat* info) override;
  int AccessAt(int folder, const char* name, int mode) override;
  int RenameAt(int folder, const char* from, const char* to) override;
  int UnlinkAt(int folder, const char* name) override;
  int Stat(const char* path, struct stat* info) override;
  int Duplicate(int fd) override;
  int StatusFlags(int fd) override;
  int FolderNames(int folder, std::vector<std::string>& names) override;
};

}  // namespace zeilade
