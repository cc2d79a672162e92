// Adding a game's line to history.csv on Windows.
#ifdef _WIN32
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "platform/HistoryAppend.h"
#include "platform/HistoryLines.h"
#include "platform/LocalTime.h"
#include "platform/RecordFile.h"

namespace {

// Another program (a virus scanner, a backup, a spreadsheet with the file
// open) may hold the history for a moment; the append waits this long.
constexpr int kBusyRetries = 20;
constexpr DWORD kBusyRetryMs = 50;
// The most of the file the cap reads. A full history is a few megabytes, so
// only a file grown by other means is larger; its tail is all that is kept.
constexpr std::int64_t kMostBytesRead = 32 * 1024 * 1024;
// An offset of all ones writes at the end of the file, whatever another
// handle wrote there meanwhile: Windows' own append.
constexpr DWORD kEndOfFile = 0xFFFFFFFF;
constexpr const char* kShortWrite = "no room on the disk for the whole line";
constexpr const char* kNotAFile = "not a regular file";
// Names tried for a file moved aside, all in one second, before giving up.
constexpr int kMostAsideNames = 100;

std::wstring widePath(const std::string& path) {
  // The manifest makes narrow file names UTF-8, as the player's own folder
  // names may not be ASCII.
  const int n = MultiByteToWideChar(CP_UTF8, 0, path.data(), static_cast<int>(path.size()),
                                    nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), wide.data(), n);
  return wide;
}

// The system's own words for an error, without the full stop and line end
// it ends them with, to sit in one line on standard error.
std::string reasonFor(DWORD error) {
  char text[256] = {};
  const DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                 nullptr, error, 0, text, sizeof text, nullptr);
  std::string reason(text, n);
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' ||
                             reason.back() == '.' || reason.back() == ' ')) {
    reason.pop_back();
  }
  return reason.empty() ? "error " + std::to_string(error) : reason;
}

HistoryAppendResult notSaved(const std::string& why) {
  HistoryAppendResult result;
  result.why = why;
  return result;
}

bool fileIsBusy(DWORD error) {
  return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

// Other readers and writers are let in: a reader never stops the game
// appending, and the lock, not the sharing, keeps two copies apart.
HANDLE openHistory(const std::wstring& path, DWORD& error) {
  for (int attempt = 0;; ++attempt) {
    const HANDLE file =
        CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) return file;
    error = GetLastError();
    if (!fileIsBusy(error) || attempt == kBusyRetries) return INVALID_HANDLE_VALUE;
    Sleep(kBusyRetryMs);
  }
}

OVERLAPPED at(std::int64_t offset) {
  OVERLAPPED where{};
  where.Offset = static_cast<DWORD>(offset & 0xFFFFFFFF);
  where.OffsetHigh = static_cast<DWORD>(offset >> 32);
  return where;
}

bool readAt(HANDLE file, std::int64_t from, std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    OVERLAPPED where = at(from + static_cast<std::int64_t>(done));
    DWORD n = 0;
    if (!ReadFile(file, &text[done], static_cast<DWORD>(text.size() - done), &n, &where) ||
        n == 0) {
      return false;
    }
    done += n;
  }
  return true;
}

// The whole of a history up to kMostBytesRead, or its last kMostBytesRead
// bytes; false when it cannot be read.
bool readUpToCap(HANDLE file, std::int64_t size, std::string& text) {
  const std::int64_t from = size > kMostBytesRead ? size - kMostBytesRead : 0;
  text.assign(static_cast<std::size_t>(size - from), '\0');
  return readAt(file, from, text);
}

bool endsInLineEnd(HANDLE file, std::int64_t size) {
  std::string last(1, '\n');
  return size == 0 || (readAt(file, size - 1, last) && last[0] == '\n');
}

// What goes on the end of a file of this size: a line end first when a
// crash tore its last line, so that the torn line stays one bad line and
// this game's line is whole.
std::string bytesToAppend(HANDLE file, std::int64_t size, const std::string& header,
                          const std::string& line) {
  std::string bytes;
  if (size == 0) {
    bytes = header + "\n";
  } else if (!endsInLineEnd(file, size)) {
    bytes = "\n";
  }
  bytes += line;
  if (bytes.empty() || bytes.back() != '\n') bytes += '\n';
  return bytes;
}

// Cuts off what a failed append left, so that no half line stays behind;
// but only when nothing else was appended since, as a copy of the game
// without the lock might have.
void undoAppend(HANDLE file, std::int64_t oldSize, DWORD written) {
  LARGE_INTEGER now{};
  LARGE_INTEGER old{};
  old.QuadPart = oldSize;
  if (GetFileSizeEx(file, &now) && now.QuadPart == oldSize + written &&
      SetFilePointerEx(file, old, nullptr, FILE_BEGIN) && SetEndOfFile(file)) {
    FlushFileBuffers(file);
  }
}

// One write at the end, so that another copy appending at the same moment
// cannot land in the middle of the line even without the lock.
bool appendOnce(HANDLE file, std::int64_t oldSize, const std::string& bytes, std::string& why) {
  OVERLAPPED end{};
  end.Offset = kEndOfFile;
  end.OffsetHigh = kEndOfFile;
  DWORD written = 0;
  const bool wrote =
      WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, &end) != 0;
  if (wrote && written == bytes.size() && FlushFileBuffers(file)) return true;
  why = wrote && written < bytes.size() ? kShortWrite : reasonFor(GetLastError());
  undoAppend(file, oldSize, written);
  return false;
}

bool writeAll(HANDLE file, const std::string& content) {
  std::size_t done = 0;
  while (done < content.size()) {
    DWORD written = 0;
    const DWORD chunk = static_cast<DWORD>(content.size() - done);
    if (!WriteFile(file, content.data() + done, chunk, &written, nullptr) || written == 0) {
      return false;
    }
    done += written;
  }
  return true;
}

// The file a symbolic link or junction ends at: a history linked into a
// synced folder is trimmed there, and the link stays a link.
std::wstring realFile(HANDLE file, const std::wstring& path) {
  std::wstring target(MAX_PATH, L'\0');
  DWORD n = GetFinalPathNameByHandleW(file, target.data(), static_cast<DWORD>(target.size()),
                                      FILE_NAME_NORMALIZED);
  if (n >= target.size()) {
    target.resize(n + 1);
    n = GetFinalPathNameByHandleW(file, target.data(), static_cast<DWORD>(target.size()),
                                  FILE_NAME_NORMALIZED);
  }
  if (n == 0 || n >= target.size()) return path;
  target.resize(n);
  return target;
}

// Write beside the file, make it durable, then move it over the old one: a
// reader or a crash sees the old history or the new one, never a part.
// A hidden history stays hidden. Not when the history is no longer readSize
// bytes: a copy that gave up waiting for the lock appended meanwhile, and
// the move would lose its line.
bool replaceWhole(const std::wstring& path, const std::string& content, std::int64_t readSize) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  const std::wstring temporary = path + L".tmp";
  const HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const bool written = writeAll(file, content) && FlushFileBuffers(file);
  WIN32_FILE_ATTRIBUTE_DATA now{};
  const bool unchanged =
      GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &now) &&
      ((static_cast<std::int64_t>(now.nFileSizeHigh) << 32) | now.nFileSizeLow) == readSize;
  if (!CloseHandle(file) || !written || !unchanged ||
      !MoveFileExW(temporary.c_str(), path.c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    DeleteFileW(temporary.c_str());
    return false;
  }
  if (attributes != INVALID_FILE_ATTRIBUTES && attributes != FILE_ATTRIBUTE_NORMAL) {
    SetFileAttributesW(path.c_str(), attributes);
  }
  return true;
}

// What was found in the history's place.
struct FoundHistory {
  enum class Kind { none, history, notAHistory, folder, unreadable } kind = Kind::none;
  std::string header;  // a history's own first line, as the file has it
  HistoryLineForHeader layout;
  std::string why;
};

// Waits out another program holding the file a moment, as the append does.
HANDLE openToRead(const std::wstring& path) {
  for (int attempt = 0;; ++attempt) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE || !fileIsBusy(GetLastError()) || attempt == kBusyRetries) {
      return file;
    }
    Sleep(kBusyRetryMs);
  }
}

FoundHistory findHistory(const std::wstring& path, const HistoryLayoutOf& layoutOf) {
  FoundHistory found;
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = GetLastError();
    if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) {
      found.kind = FoundHistory::Kind::unreadable;
      found.why = reasonFor(error);
    }
    return found;
  }
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
    // The system's own reason, the one opening it to append gives.
    found.kind = FoundHistory::Kind::folder;
    DWORD error = ERROR_DIRECTORY;
    const HANDLE file = openHistory(path, error);
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    found.why = reasonFor(error);
    return found;
  }
  const HANDLE file = openToRead(path);
  if (file == INVALID_HANDLE_VALUE) {
    found.kind = FoundHistory::Kind::unreadable;
    found.why = reasonFor(GetLastError());
    return found;
  }
  found.kind = FoundHistory::Kind::notAHistory;
  LARGE_INTEGER size{};
  std::string first;
  const bool read =
      GetFileType(file) == FILE_TYPE_DISK && GetFileSizeEx(file, &size) &&
      (first.assign(static_cast<std::size_t>(std::min<std::int64_t>(
                        size.QuadPart, static_cast<std::int64_t>(kHeaderProbeBytes))),
                    '\0'),
       readAt(file, 0, first));
  CloseHandle(file);
  if (!read) return found;
  if (first.empty()) {
    found.kind = FoundHistory::Kind::none;
    return found;
  }
  std::string_view header;
  if (!firstLineOf(first, size.QuadPart <= static_cast<std::int64_t>(first.size()), header)) {
    return found;
  }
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
  DWORD error = ERROR_ALREADY_EXISTS;
  for (int attempt = 1; attempt < kMostAsideNames; ++attempt) {
    const std::string name = asideName(path, when, attempt);
    if (MoveFileExW(widePath(path).c_str(), widePath(name).c_str(), MOVEFILE_WRITE_THROUGH)) {
      asideTo = name;
      return true;
    }
    error = GetLastError();
    if (error != ERROR_ALREADY_EXISTS && error != ERROR_FILE_EXISTS) break;
  }
  why = "it is not a history and cannot be moved aside: " + reasonFor(error);
  return false;
}

std::string headerWithAdded(std::string header, const std::string& added) {
  if (!header.empty() && header.back() == '\r') header.pop_back();
  return header + added;
}

// A history lacking some of the game's columns in the layout with them,
// before this game's line goes on its end; read while open, replaced once
// closed. False when it could not be rewritten.
bool rewrittenWithAddedColumns(const std::wstring& path, const FoundHistory& found) {
  const HANDLE file = openToRead(path);
  if (file == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER size{};
  std::string text;
  const bool read = GetFileType(file) == FILE_TYPE_DISK && GetFileSizeEx(file, &size) &&
                    readUpToCap(file, size.QuadPart, text);
  const std::wstring target = realFile(file, path);
  CloseHandle(file);
  const std::size_t added = static_cast<std::size_t>(
      std::count(found.layout.addedColumns.begin(), found.layout.addedColumns.end(), ','));
  // A history over the cap's bytes keeps its tail, as a trim would.
  return read &&
         replaceWhole(target,
                      contentWithAddedFields(
                          headerWithAdded(found.header, found.layout.addedColumns),
                          linesAfterTheFirst(text), added),
                      size.QuadPart);
}

// Reads what the cap needs while the history is open; the rewrite waits
// until it is closed, as Windows may refuse to replace an open file. A trim
// that fails leaves the history a line longer, for the next game's append
// to trim: the line itself is already safe.
bool trimmedIfOverCap(HANDLE file, const std::string& header, std::size_t maxGames,
                      std::string& content, std::int64_t& readSize) {
  LARGE_INTEGER size{};
  std::string text;
  if (!GetFileSizeEx(file, &size) || !readUpToCap(file, size.QuadPart, text)) return false;
  const std::vector<std::string_view> lines = linesAfterTheFirst(text);
  if (lines.size() <= maxGames && size.QuadPart <= kMostBytesRead) return false;
  content = trimmedContent(header, lines, maxGames);
  readSize = size.QuadPart;
  return true;
}

}  // namespace

HistoryAppendResult appendHistoryLine(const std::string& path, const std::string& header,
                                      const std::string& line, std::size_t maxGames,
                                      const HistoryLayoutOf& layoutOf) {
  const RecordLock lock(path);
  const std::wstring wide = widePath(path);
  HistoryAppendResult result;
  FoundHistory found = findHistory(wide, layoutOf);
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
  // Rewriting without the lock could lose a line another copy appends
  // meanwhile: such a history stays in its layout, and so does this line.
  const bool isHistory = found.kind == FoundHistory::Kind::history;
  std::string fileHeader = isHistory ? found.header : header;
  std::string ownLine = isHistory ? found.layout.line : line;
  if (isHistory && !found.layout.addedColumns.empty() && lock.held &&
      rewrittenWithAddedColumns(wide, found)) {
    fileHeader = headerWithAdded(found.header, found.layout.addedColumns);
    ownLine = found.layout.lineWithAdded;
  }
  DWORD error = 0;
  const HANDLE file = openHistory(wide, error);
  if (file == INVALID_HANDLE_VALUE) return notSaved(reasonFor(error));
  LARGE_INTEGER size{};
  if (GetFileType(file) != FILE_TYPE_DISK) {
    result.why = kNotAFile;
  } else if (!GetFileSizeEx(file, &size)) {
    result.why = reasonFor(GetLastError());
  } else {
    // An empty file is new, whatever was found a moment ago.
    const bool fresh = size.QuadPart == 0;
    result.saved = appendOnce(file, size.QuadPart,
                              bytesToAppend(file, size.QuadPart, header, fresh ? line : ownLine),
                              result.why);
    if (fresh) fileHeader = header;
  }
  // Without the lock another copy may append while this one trims, and the
  // move would lose its line: the trim waits for a game that has the lock.
  std::string trimmed;
  std::int64_t readSize = 0;
  const bool trim = result.saved && lock.held &&
                    trimmedIfOverCap(file, fileHeader, maxGames, trimmed, readSize);
  const std::wstring target = trim ? realFile(file, wide) : wide;
  CloseHandle(file);
  if (trim) replaceWhole(target, trimmed, readSize);
  return result;
}

HistoryAppendResult appendHistoryLine(const std::string& path, const std::string& header,
                                      const std::string& line, std::size_t maxGames,
                                      const OlderHistoryLayout& older) {
  return appendHistoryLine(path, header, line, maxGames, [&](std::string_view fileHeader) {
    return lineForKnownLayouts(fileHeader, header, line, older.header, older.line);
  });
}

#endif
