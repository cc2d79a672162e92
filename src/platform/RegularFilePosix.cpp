// Reading a regular file on POSIX systems: never a pipe or a device.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/RegularFile.h"

namespace {

std::string kindOf(const struct stat& info) {
  if (S_ISDIR(info.st_mode)) return "it is a folder";
  if (S_ISFIFO(info.st_mode)) return "it is a pipe";
  if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return "it is a device";
  return "it is not a regular file";
}

bool readAt(int fd, std::uint64_t from, char* into, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = ::pread(fd, into + done, count - done, static_cast<off_t>(from + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

RegularFileRead unreadable(const std::string& why) {
  RegularFileRead read;
  read.outcome = RegularFileRead::Outcome::unreadable;
  read.why = why;
  return read;
}

// Opens path for reading only when it is a regular file. The check before
// the open keeps a device's open from doing anything; O_NONBLOCK keeps a pipe
// put there in between from hanging, and the check after sees it.
int openRegular(const std::string& path, RegularFileRead& read, struct stat& info) {
  if (::stat(path.c_str(), &info) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) {
      read.outcome = RegularFileRead::Outcome::missing;
    } else {
      read = unreadable(std::strerror(errno));
    }
    return -1;
  }
  if (!S_ISREG(info.st_mode)) {
    read.outcome = RegularFileRead::Outcome::notAFile;
    read.why = kindOf(info);
    return -1;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    read = unreadable(std::strerror(errno));
    return -1;
  }
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    read.outcome = RegularFileRead::Outcome::notAFile;
    read.why = kindOf(info);
    ::close(fd);
    return -1;
  }
  return fd;
}

RegularFileRead readEnds(const std::string& path, std::uint64_t headBytes, std::uint64_t maxBytes) {
  RegularFileRead read;
  struct stat info {};
  const int fd = openRegular(path, read, info);
  if (fd < 0) return read;
  const std::uint64_t size = info.st_size > 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
  read.size = size;
  read.cut = size > maxBytes;
  const std::uint64_t head = read.cut ? (headBytes < maxBytes ? headBytes : maxBytes) : size;
  const std::uint64_t tail = read.cut ? maxBytes - head : 0;
  read.bytes.assign(static_cast<std::size_t>(head + tail), '\0');
  errno = 0;
  const bool ok = readAt(fd, 0, read.bytes.data(), static_cast<std::size_t>(head)) &&
                  readAt(fd, size - tail, read.bytes.data() + head, static_cast<std::size_t>(tail));
  const int error = errno;
  ::close(fd);
  // A file that shrank while it was read is read again by the next reader.
  if (!ok) return unreadable(error != 0 ? std::strerror(error) : "it changed while it was read");
  read.outcome = RegularFileRead::Outcome::read;
  return read;
}

}  // namespace

RegularFileRead readRegularFile(const std::string& path, std::uint64_t maxBytes) {
  return readEnds(path, maxBytes, maxBytes);
}

RegularFileRead readRegularFileEnds(const std::string& path, std::uint64_t headBytes,
                                    std::uint64_t maxBytes) {
  return readEnds(path, headBytes, maxBytes);
}

std::string notAFileReason(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::strerror(errno);
  return kindOf(info);
}
