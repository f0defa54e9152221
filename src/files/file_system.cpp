/*
 * Hands each operation to the system without retrying, so EINTR and short reads or writes reach
 * the caller. The class keeps no state; only clearing the non-blocking flag and listing a folder
 * take more than one call.
 */
#include "files/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string_view>

namespace zeilade {

int PosixFileSystem::Open(const char* path, int flags, mode_t mode) {
  return ::open(path, flags, mode);
}
ssize_t PosixFileSystem::Read(int fd, void* buffer, std::size_t size) {
  return ::read(fd, buffer, size);
}
ssize_t PosixFileSystem::Write(int fd, const void* bytes, std::size_t size) {
  return ::write(fd, bytes, size);
}
int PosixFileSystem::Fsync(int fd) {
  return ::fsync(fd);
}
int PosixFileSystem::Close(int fd) {
  return ::close(fd);
}
int PosixFileSystem::Fstat(int fd, struct stat* info) {
  return ::fstat(fd, info);
}
int PosixFileSystem::Lstat(const char* path, struct stat* info) {
  return ::lstat(path, info);
}
ssize_t PosixFileSystem::ReadLink(const char* path, char* buffer, std::size_t size) {
  return ::readlink(path, buffer, size);
}
int PosixFileSystem::Access(const char* path, int mode) {
  return ::access(path, mode);
}
int PosixFileSystem::Fchown(int fd, uid_t owner, gid_t group) {
  return ::fchown(fd, owner, group);
}
int PosixFileSystem::Fchmod(int fd, mode_t mode) {
  return ::fchmod(fd, mode);
}
// F_SETFL replaces the whole set of status flags, so the current ones are read first; otherwise
// O_APPEND, for one, would be lost. Duplicates of the descriptor share these flags and see the
// change too.
int PosixFileSystem::ClearNonBlocking(int fd) {
  const int flags = ::fcntl(fd, F_GETFL);
  return flags < 0 ? flags : ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
}
int PosixFileSystem::Rename(const char* from, const char* to) {
  return ::rename(from, to);
}
int PosixFileSystem::Unlink(const char* path) {
  return ::unlink(path);
}
int PosixFileSystem::OpenAt(int folder, const char* name, int flags, mode_t mode) {
  return ::openat(folder, name, flags, mode);
}
int PosixFileSystem::FstatAt(int folder, const char* name, struct stat* info) {
  return ::fstatat(folder, name, info, AT_SYMLINK_NOFOLLOW);
}
int PosixFileSystem::AccessAt(int folder, const char* name, int mode) {
  // Flags of 0 make this check the real user and group, as access() does, not the effective ones.
  return ::faccessat(folder, name, mode, 0);
}
int PosixFileSystem::RenameAt(int folder, const char* from, const char* to) {
  return ::renameat(folder, from, folder, to);
}
int PosixFileSystem::UnlinkAt(int folder, const char* name) {
  // With flags 0 this does not remove folders.
  return ::unlinkat(folder, name, 0);
}
int PosixFileSystem::Stat(const char* path, struct stat* info) {
  return ::stat(path, info);
}
int PosixFileSystem::Duplicate(int fd) {
  return ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
}
int PosixFileSystem::StatusFlags(int fd) {
  return ::fcntl(fd, F_GETFL);
}
// Names are added to what the vector already holds, and those read before a failure stay in it.
int PosixFileSystem::FolderNames(int folder, std::vector<std::string>& names) {
  // fdopendir takes the descriptor over, so it gets a copy of its own.
  const int copy = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
  if (copy < 0) return -1;
  // The copy shares its read position with `folder`, so the listing is rewound before reading;
  // otherwise a second call could start at the end and find nothing.
  DIR* listing = ::fdopendir(copy);
  if (!listing) {
    const int error = errno;
    ::close(copy);
    errno = error;
    return -1;
  }
  ::rewinddir(listing);
  // readdir returns null both at the end and on an error; only an errno cleared beforehand tells
  // them apart.
  errno = 0;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  // Saved because closedir may change errno.
  const int error = errno;
  ::closedir(listing);
  errno = error;
  return error == 0 ? 0 : -1;
}

}  // namespace zeilade
