#include "files/file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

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

}  // namespace zeilade
