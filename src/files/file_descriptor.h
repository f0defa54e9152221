#pragma once

#include <cerrno>

#include "files/file_system.h"

namespace zeilade {

// An open descriptor of the file system, closed on every way out.
class FileDescriptor {
 public:
  FileDescriptor(FileSystem& files, int fd) : files_(files), fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) files_.Close(fd_);
  }
  int get() const { return fd_; }
  // Closes now and reports the close's own error (0 when none), which can be
  // the first sign of a full disk on some file systems.
  int Close() {
    const int result = files_.Close(fd_);
    fd_ = -1;
    return result == 0 ? 0 : errno;
  }

 private:
  FileSystem& files_;
  int fd_;
};

// open(), tried again when a signal interrupts it.
inline int OpenRetrying(FileSystem& files, const char* path, int flags, mode_t mode = 0) {
  int fd;
  do fd = files.Open(path, flags, mode);
  while (fd < 0 && errno == EINTR);
  return fd;
}

}  // namespace zeilade
