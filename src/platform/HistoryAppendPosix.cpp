// Adding a game's line to history.csv on POSIX systems.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/HistoryAppend.h"
#include "platform/HistoryLines.h"
#include "platform/RecordFile.h"

namespace {

// Mode of a history the game creates itself, before the umask.
constexpr mode_t kNewFileMode = 0644;
// The most of the file the cap reads. A full history is a few megabytes, so
// only a file grown by other means is larger; its tail is all that is kept.
constexpr off_t kMostBytesRead = 32 * 1024 * 1024;
// Why a write that took only part of the bytes failed: the kernel says no
// more, but a regular file stops short only when its disk or quota is full.
constexpr const char* kShortWrite = "no room on the disk for the whole line";
constexpr const char* kNotAFile = "not a regular file";

HistoryAppendResult notSaved(const std::string& why) {
  HistoryAppendResult result;
  result.why = why;
  return result;
}

bool endsInLineEnd(int fd, off_t size) {
  char last = '\n';
  return size == 0 || (::pread(fd, &last, 1, size - 1) == 1 && last == '\n');
}

// What goes on the end of a file of this size: a line end first when a
// crash tore its last line, so that the torn line stays one bad line and
// this game's line is whole.
std::string bytesToAppend(int fd, off_t size, const std::string& header, const std::string& line) {
  std::string bytes;
  if (size == 0) {
    bytes = header + "\n";
  } else if (!endsInLineEnd(fd, size)) {
    bytes = "\n";
  }
  bytes += line;
  if (bytes.empty() || bytes.back() != '\n') bytes += '\n';
  return bytes;
}

// Cuts off what a failed append left, so that no half line stays behind;
// but only when nothing else was appended since, as a copy of the game
// without the lock might have.
void undoAppend(int fd, off_t oldSize, ssize_t written) {
  struct stat now;
  const off_t added = written > 0 ? static_cast<off_t>(written) : 0;
  if (::fstat(fd, &now) == 0 && now.st_size == oldSize + added && ::ftruncate(fd, oldSize) == 0) {
    ::fsync(fd);
  }
}

// One write, so that another copy appending at the same moment cannot land
// in the middle of the line even without the lock.
bool appendOnce(int fd, off_t oldSize, const std::string& bytes, std::string& why) {
  ssize_t written = 0;
  do {
    written = ::write(fd, bytes.data(), bytes.size());
  } while (written < 0 && errno == EINTR);
  if (written == static_cast<ssize_t>(bytes.size()) && ::fsync(fd) == 0) return true;
  why = written >= 0 && written < static_cast<ssize_t>(bytes.size()) ? kShortWrite
                                                                     : std::strerror(errno);
  undoAppend(fd, oldSize, written);
  return false;
}

bool readAt(int fd, off_t from, std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n =
        ::pread(fd, &text[done], text.size() - done, from + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Whether the open history's first line is header (never for an empty header).
bool isOfLayout(int fd, off_t size, const std::string& header) {
  if (header.empty() || size == 0) return false;
  std::string first(std::min<off_t>(size, static_cast<off_t>(headerProbeBytes(header))), '\0');
  return readAt(fd, 0, first) && startsWithHeader(first, header);
}

bool writeAll(int fd, const std::string& content) {
  std::size_t done = 0;
  while (done < content.size()) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The file a chain of links ends at, which exists once a line is in it: a
// history linked into a synced folder is trimmed there, and the link stays.
std::string realFile(const std::string& path) {
  char* real = ::realpath(path.c_str(), nullptr);
  if (real == nullptr) return path;
  const std::string target(real);
  std::free(real);
  return target;
}

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

// Write beside the file, make it durable, then rename over it: a reader
// or a crash sees the old history or the trimmed one, never a part.
bool replaceWhole(const std::string& path, const std::string& content, mode_t mode) {
  const std::string temporary = path + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kNewFileMode);
  if (fd < 0) return false;
  const bool written = ::fchmod(fd, mode & 07777) == 0 && writeAll(fd, content) && ::fsync(fd) == 0;
  if (::close(fd) != 0 || !written || std::rename(temporary.c_str(), path.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  const int folder = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return true;
}

// The whole of a history up to kMostBytesRead, or its last kMostBytesRead
// bytes; false when it cannot be read.
bool readUpToCap(int fd, off_t size, std::string& text) {
  const off_t from = size > kMostBytesRead ? size - kMostBytesRead : 0;
  text.assign(static_cast<std::size_t>(size - from), '\0');
  return readAt(fd, from, text);
}

// A trim that fails leaves the history a line longer, for the next game's
// append to trim: the line itself is already safe.
void trimToCap(int fd, const std::string& path, const std::string& header, std::size_t maxGames) {
  struct stat file;
  std::string text;
  if (::fstat(fd, &file) != 0 || !readUpToCap(fd, file.st_size, text)) return;
  const std::vector<std::string_view> lines = linesAfterTheFirst(text);
  if (lines.size() <= maxGames && file.st_size <= kMostBytesRead) return;
  replaceWhole(realFile(path), trimmedContent(header, lines, maxGames), file.st_mode);
}

// A history of the older layout in the new one, before this game's line
// goes on its end. A history that is not of the older layout, or not there
// yet, needs nothing; false when one that is could not be rewritten.
bool rewrittenInNewLayout(const std::string& path, const std::string& header,
                          const OlderHistoryLayout& older) {
  const std::size_t added = fieldsAddedTo(older.header, header);
  if (added == 0) return true;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return true;
  struct stat file;
  const bool isOlder =
      ::fstat(fd, &file) == 0 && S_ISREG(file.st_mode) && isOfLayout(fd, file.st_size, older.header);
  std::string text;
  const bool read = isOlder && readUpToCap(fd, file.st_size, text);
  ::close(fd);
  if (!isOlder) return true;
  // A history over the cap's bytes keeps its tail, as a trim would.
  return read && replaceWhole(realFile(path),
                              contentWithAddedFields(header, linesAfterTheFirst(text), added),
                              file.st_mode);
}

}  // namespace

HistoryAppendResult appendHistoryLine(const std::string& path, const std::string& header,
                                      const std::string& line, std::size_t maxGames,
                                      const OlderHistoryLayout& older) {
  const RecordLock lock(path);
  // Rewriting without the lock could lose a line another copy appends
  // meanwhile: such a history stays in its layout, and so does this line.
  const bool newLayout = lock.held && rewrittenInNewLayout(path, header, older);
  const int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, kNewFileMode);
  if (fd < 0) return notSaved(std::strerror(errno));
  HistoryAppendResult result;
  bool olderStays = false;
  struct stat file;
  if (::fstat(fd, &file) != 0) {
    result.why = std::strerror(errno);
  } else if (!S_ISREG(file.st_mode)) {
    result.why = kNotAFile;
  } else {
    olderStays = !newLayout && isOfLayout(fd, file.st_size, older.header);
    result.saved = appendOnce(fd, file.st_size,
                              bytesToAppend(fd, file.st_size, header, olderStays ? older.line : line),
                              result.why);
  }
  // Without the lock another copy may append while this one trims, and the
  // rename would lose its line: the trim waits for a game that has the lock.
  if (result.saved && lock.held) trimToCap(fd, path, olderStays ? older.header : header, maxGames);
  ::close(fd);
  return result;
}
