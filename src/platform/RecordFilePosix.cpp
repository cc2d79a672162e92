// Saving high.txt on POSIX systems: crash-safe replacement and the record's lock.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <thread>

#include "platform/RecordFile.h"

namespace {

// Longest chain of symbolic links followed to the real file, as the kernel's own limit.
constexpr int kMaxLinkHops = 40;
// Mode of a high.txt the game creates itself, before the umask.
constexpr mode_t kNewFileMode = 0644;

// How long a copy waits for another to finish its save before saving
// without the lock: a save takes milliseconds, so only a stopped or hung
// holder is waited out, and never for long.
constexpr auto kLockPatience = std::chrono::seconds(2);
constexpr auto kLockRetryPause = std::chrono::milliseconds(5);
// Mode of the lock file, before the umask: readable by the other players a
// shared record may have, who lock through a read-only descriptor.
constexpr mode_t kLockFileMode = 0644;

enum class SaveOutcome { saved, folderRefused, failed };

bool writeAll(int fd, const std::string& content) {
  std::size_t done = 0;
  while (done < content.size()) {
    const ssize_t n =
        ::pwrite(fd, content.data() + done, content.size() - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// name as seen from the folder that holds path.
std::string beside(const std::string& path, const std::string& name) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? name : path.substr(0, slash + 1) + name;
}

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

// The file a chain of symbolic links ends at, which need not exist yet. A
// player may link high.txt into a synced folder: the record belongs there,
// and the link must stay a link.
std::string followLinks(std::string path) {
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat link;
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
    char target[PATH_MAX];
    const ssize_t n = ::readlink(path.c_str(), target, sizeof target - 1);
    if (n <= 0) return path;
    const std::string next(target, static_cast<std::size_t>(n));
    path = next[0] == '/' ? next : beside(path, next);
  }
  return path;
}

bool lackOfPermission(int error) {
  return error == EACCES || error == EPERM;
}

// Write beside the file, make it durable, then rename over it: rename is
// atomic, so a kill or power cut never leaves a half-written record.
SaveOutcome replaceWhole(const std::string& path, const std::string& content,
                         const struct stat* existing) {
  const std::string temporary = path + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kNewFileMode);
  if (fd < 0) return lackOfPermission(errno) ? SaveOutcome::folderRefused : SaveOutcome::failed;
  // The new file takes the old one's place, permission bits included.
  const bool modeKept = existing == nullptr || ::fchmod(fd, existing->st_mode & 07777) == 0;
  const bool written = modeKept && writeAll(fd, content) && ::fsync(fd) == 0;
  if (::close(fd) != 0 || !written) {
    ::unlink(temporary.c_str());
    return SaveOutcome::failed;
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    return lackOfPermission(error) ? SaveOutcome::folderRefused : SaveOutcome::failed;
  }
  // Make the rename itself survive a power cut.
  const int folder = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return SaveOutcome::saved;
}

// For a folder the player may not write, as in a shared install, while
// high.txt itself is writable. The new bytes go over the old ones before the
// file is cut to length, so a crash mid-save never leaves it empty.
bool writeInPlace(const std::string& path, const std::string& content) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool written = writeAll(fd, content) &&
                       ::ftruncate(fd, static_cast<off_t>(content.size())) == 0 && ::fsync(fd) == 0;
  return ::close(fd) == 0 && written;
}

}  // namespace

bool writeHighScoreFile(const std::string& path, const std::string& content) {
  const std::string target = followLinks(path);
  struct stat existing;
  const bool exists = ::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode);
  switch (replaceWhole(target, content, exists ? &existing : nullptr)) {
    case SaveOutcome::saved:
      return true;
    case SaveOutcome::folderRefused:
      // Only a refusal falls back: a full disk must keep the old file whole.
      return exists && writeInPlace(target, content);
    case SaveOutcome::failed:
      break;
  }
  return false;
}

namespace {

// A descriptor to lock: a read-only one is enough for flock, and is all a
// player may have on a lock file another player created.
int openLockFile(const std::string& lockPath) {
  const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kLockFileMode);
  if (fd >= 0) return fd;
  return ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
}

bool takeLockPatiently(int fd) {
  const auto giveUpAt = std::chrono::steady_clock::now() + kLockPatience;
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK && errno != EINTR) return false;  // no locks on this file system
    if (std::chrono::steady_clock::now() >= giveUpAt) return false;
    std::this_thread::sleep_for(kLockRetryPause);
  }
}

}  // namespace

RecordLock::RecordLock(const std::string& recordPath) {
  const int fd = openLockFile(followLinks(recordPath) + ".lock");
  if (fd < 0) return;
  handle = fd;
  held = takeLockPatiently(fd);
}

RecordLock::~RecordLock() {
  // Closing the descriptor lets go of the lock. The file stays: removing it
  // would let a copy waiting on the old file and one opening a new file both
  // believe they hold the lock.
  if (handle >= 0) ::close(static_cast<int>(handle));
}
