// Adding a game's line to history.csv on POSIX systems.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "platform/HistoryAppend.h"
#include "platform/HistoryLines.h"
#include "platform/LocalTime.h"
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
// Names tried for a file moved aside, all in one second, before giving up.
constexpr int kMostAsideNames = 100;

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
    const ssize_t n = ::pread(fd, &text[done], text.size() - done, from + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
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

void syncFolderOf(const std::string& path) {
  const int folder = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
}

// Write beside the file, make it durable, then rename over it: a reader
// or a crash sees the old history or the new one, never a part. Not when
// the open history (fd) is no longer readSize bytes: a copy that gave up
// waiting for the lock appended meanwhile, and the rename would lose its
// line.
bool replaceWhole(const std::string& path, const std::string& content, mode_t mode, int fd,
                  off_t readSize) {
  const std::string temporary = path + ".tmp";
  const int out = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kNewFileMode);
  if (out < 0) return false;
  const bool written =
      ::fchmod(out, mode & 07777) == 0 && writeAll(out, content) && ::fsync(out) == 0;
  struct stat now;
  const bool unchanged = ::fstat(fd, &now) == 0 && now.st_size == readSize;
  if (::close(out) != 0 || !written || !unchanged ||
      std::rename(temporary.c_str(), path.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  syncFolderOf(path);
  return true;
}

// The whole of a history up to kMostBytesRead, or its last kMostBytesRead
// bytes; false when it cannot be read.
bool readUpToCap(int fd, off_t size, std::string& text) {
  const off_t from = size > kMostBytesRead ? size - kMostBytesRead : 0;
  text.assign(static_cast<std::size_t>(size - from), '\0');
  return readAt(fd, from, text);
}

// What was found in the history's place.
struct FoundHistory {
  enum class Kind { none, history, notAHistory, folder, unreadable } kind = Kind::none;
  std::string header;  // a history's own first line, as the file has it
  HistoryLineForHeader layout;
  std::string why;
};

FoundHistory findHistory(const std::string& path, const HistoryLayoutOf& layoutOf) {
  FoundHistory found;
  struct stat info;
  if (::stat(path.c_str(), &info) != 0) {
    if (errno != ENOENT) {
      found.kind = FoundHistory::Kind::unreadable;
      found.why = std::strerror(errno);
    }
    return found;
  }
  if (S_ISDIR(info.st_mode)) {
    found.kind = FoundHistory::Kind::folder;
    found.why = std::strerror(EISDIR);
    return found;
  }
  found.kind = FoundHistory::Kind::notAHistory;
  if (!S_ISREG(info.st_mode)) return found;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    found.kind = FoundHistory::Kind::unreadable;
    found.why = std::strerror(errno);
    return found;
  }
  std::string first;
  const bool read = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                    (first.assign(static_cast<std::size_t>(std::min<off_t>(
                                      info.st_size, static_cast<off_t>(kHeaderProbeBytes))),
                                  '\0'),
                     readAt(fd, 0, first));
  ::close(fd);
  if (!read) return found;
  if (first.empty()) {
    found.kind = FoundHistory::Kind::none;  // an empty file: a history with no header yet
    return found;
  }
  std::string_view header;
  if (!firstLineOf(first, info.st_size <= static_cast<off_t>(first.size()), header)) return found;
  found.layout = layoutOf(header);
  if (!found.layout.recognised) return found;
  found.kind = FoundHistory::Kind::history;
  found.header.assign(header);
  return found;
}

// Renames what is at path (a link itself, not what it points to) to a name
// of its own; false when it cannot be, with why.
bool moveAside(const std::string& path, std::string& asideTo, std::string& why) {
  const std::string when = localTimestamp(std::time(nullptr));
  for (int attempt = 1; attempt < kMostAsideNames; ++attempt) {
    const std::string name = asideName(path, when, attempt);
    struct stat taken;
    if (::lstat(name.c_str(), &taken) == 0) continue;
    if (std::rename(path.c_str(), name.c_str()) != 0) break;
    syncFolderOf(path);
    asideTo = name;
    return true;
  }
  why = std::string("it is not a history and cannot be moved aside: ") + std::strerror(errno);
  return false;
}

// The header kept for the file: its own first line, the columns added.
std::string headerWithAdded(std::string header, const std::string& added) {
  if (!header.empty() && header.back() == '\r') header.pop_back();
  return header + added;
}

// A history lacking some of the game's columns in the layout with them,
// before this game's line goes on its end; false when it could not be
// rewritten.
bool rewrittenWithAddedColumns(const std::string& path, const FoundHistory& found) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat file;
  std::string text;
  const bool read =
      ::fstat(fd, &file) == 0 && S_ISREG(file.st_mode) && readUpToCap(fd, file.st_size, text);
  const std::size_t added = static_cast<std::size_t>(
      std::count(found.layout.addedColumns.begin(), found.layout.addedColumns.end(), ','));
  // A history over the cap's bytes keeps its tail, as a trim would.
  const bool rewritten =
      read &&
      replaceWhole(realFile(path),
                   contentWithAddedFields(headerWithAdded(found.header, found.layout.addedColumns),
                                          linesAfterTheFirst(text), added),
                   file.st_mode, fd, file.st_size);
  ::close(fd);
  return rewritten;
}

// A trim that fails leaves the history a line longer, for the next game's
// append to trim: the line itself is already safe.
void trimToCap(int fd, const std::string& path, const std::string& header, std::size_t maxGames) {
  struct stat file;
  std::string text;
  if (::fstat(fd, &file) != 0 || !readUpToCap(fd, file.st_size, text)) return;
  const std::vector<std::string_view> lines = linesAfterTheFirst(text);
  if (lines.size() <= maxGames && file.st_size <= kMostBytesRead) return;
  replaceWhole(realFile(path), trimmedContent(header, lines, maxGames), file.st_mode, fd,
               file.st_size);
}

}  // namespace

HistoryAppendResult appendHistoryLine(const std::string& path, const std::string& header,
                                      const std::string& line, std::size_t maxGames,
                                      const HistoryLayoutOf& layoutOf) {
  const RecordLock lock(path);
  HistoryAppendResult result;
  FoundHistory found = findHistory(path, layoutOf);
  switch (found.kind) {
    case FoundHistory::Kind::folder:
    case FoundHistory::Kind::unreadable:
      return notSaved(found.why);
    case FoundHistory::Kind::notAHistory:
      if (!moveAside(path, result.movedAside, result.why)) return result;
      found = FoundHistory();
      break;
    case FoundHistory::Kind::none:
    case FoundHistory::Kind::history:
      break;
  }
  // Its own layout, or, once rewritten with the game's new columns, that.
  // Rewriting without the lock could lose a line another copy appends
  // meanwhile: such a history stays in its layout, and so does this line.
  std::string fileHeader = found.kind == FoundHistory::Kind::history ? found.header : header;
  std::string ownLine = found.kind == FoundHistory::Kind::history ? found.layout.line : line;
  if (found.kind == FoundHistory::Kind::history && !found.layout.addedColumns.empty() &&
      lock.held && rewrittenWithAddedColumns(path, found)) {
    fileHeader = headerWithAdded(found.header, found.layout.addedColumns);
    ownLine = found.layout.lineWithAdded;
  }
  const int fd = ::open(
      path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, kNewFileMode);
  if (fd < 0) return notSaved(std::strerror(errno));
  struct stat file;
  if (::fstat(fd, &file) != 0) {
    result.why = std::strerror(errno);
  } else if (!S_ISREG(file.st_mode)) {
    result.why = kNotAFile;
  } else {
    // An empty file is new, whatever was found a moment ago.
    const bool fresh = file.st_size == 0;
    result.saved =
        appendOnce(fd, file.st_size,
                   bytesToAppend(fd, file.st_size, header, fresh ? line : ownLine), result.why);
    if (fresh) fileHeader = header;
  }
  // Without the lock another copy may append while this one trims, and the
  // rename would lose its line: the trim waits for a game that has the lock.
  if (result.saved && lock.held) trimToCap(fd, path, fileHeader, maxGames);
  ::close(fd);
  return result;
}

HistoryAppendResult appendHistoryLine(const std::string& path, const std::string& header,
                                      const std::string& line, std::size_t maxGames,
                                      const OlderHistoryLayout& older) {
  return appendHistoryLine(path, header, line, maxGames, [&](std::string_view fileHeader) {
    return lineForKnownLayouts(fileHeader, header, line, older.header, older.line);
  });
}
