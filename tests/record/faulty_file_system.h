#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <functional>

#include "files/file_system.h"

namespace zeilade::testing {

// The real file system with one planned fault: the n-th call of one kind
// fails with the given errno, as a full disk, a broken device or a folder
// without rights would make it fail. A write may first get part of its
// bytes through, as a disk that fills up mid-write does; `beforeFault` runs
// just before the fault, where a test can end the process as a crash would.
class FaultyFileSystem final : public PosixFileSystem {
 public:
  enum class Call { None, Open, Read, Write, Fsync, Close, Fstat, Lstat, Access, Rename, Fchmod };
  struct Fault {
    Call call = Call::None;
    int nth = 1;  // the first call of that kind is 1
    int error = 0;
    std::size_t bytesWrittenFirst = 0;  // for Write: bytes that still get through
  };

  explicit FaultyFileSystem(Fault fault) : fault_(fault) {}

  std::function<void()> beforeFault;

  int Open(const char* path, int flags, mode_t mode) override {
    return Strikes(Call::Open) ? Fail() : PosixFileSystem::Open(path, flags, mode);
  }
  ssize_t Read(int fd, void* buffer, std::size_t size) override {
    return Strikes(Call::Read) ? Fail() : PosixFileSystem::Read(fd, buffer, size);
  }
  ssize_t Write(int fd, const void* bytes, std::size_t size) override {
    if (!Strikes(Call::Write)) return PosixFileSystem::Write(fd, bytes, size);
    if (fault_.bytesWrittenFirst > 0 && size > fault_.bytesWrittenFirst) {
      // This call gets part through; the next one meets the error.
      const std::size_t part = fault_.bytesWrittenFirst;
      fault_.bytesWrittenFirst = 0;
      ++fault_.nth;
      return PosixFileSystem::Write(fd, bytes, part);
    }
    return Fail();
  }
  int Fsync(int fd) override { return Strikes(Call::Fsync) ? Fail() : PosixFileSystem::Fsync(fd); }
  int Close(int fd) override {
    if (!Strikes(Call::Close)) return PosixFileSystem::Close(fd);
    // The descriptor is gone all the same, as after a real failing close.
    PosixFileSystem::Close(fd);
    return Fail();
  }
  int Fstat(int fd, struct stat* info) override {
    return Strikes(Call::Fstat) ? Fail() : PosixFileSystem::Fstat(fd, info);
  }
  int Lstat(const char* path, struct stat* info) override {
    return Strikes(Call::Lstat) ? Fail() : PosixFileSystem::Lstat(path, info);
  }
  int Access(const char* path, int mode) override {
    return Strikes(Call::Access) ? Fail() : PosixFileSystem::Access(path, mode);
  }
  int Rename(const char* from, const char* to) override {
    return Strikes(Call::Rename) ? Fail() : PosixFileSystem::Rename(from, to);
  }
  // The calls relative to a folder count as their plain kind.
  int OpenAt(int folder, const char* name, int flags, mode_t mode) override {
    return Strikes(Call::Open) ? Fail() : PosixFileSystem::OpenAt(folder, name, flags, mode);
  }
  int AccessAt(int folder, const char* name, int mode) override {
    return Strikes(Call::Access) ? Fail() : PosixFileSystem::AccessAt(folder, name, mode);
  }
  int RenameAt(int folder, const char* from, const char* to) override {
    return Strikes(Call::Rename) ? Fail() : PosixFileSystem::RenameAt(folder, from, to);
  }
  int Fchmod(int fd, mode_t mode) override {
    return Strikes(Call::Fchmod) ? Fail() : PosixFileSystem::Fchmod(fd, mode);
  }

 private:
  bool Strikes(Call call) {
    if (call != fault_.call) return false;
    return ++seen_ == fault_.nth;
  }
  int Fail() {
    if (beforeFault) beforeFault();
    errno = fault_.error;
    return -1;
  }

  Fault fault_;
  int seen_ = 0;
};

}  // namespace zeilade::testing
