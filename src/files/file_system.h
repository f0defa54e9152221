#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>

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
};

}  // namespace zeilade
