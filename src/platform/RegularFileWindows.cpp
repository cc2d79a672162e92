// Reading a regular file on Windows: never a pipe, a console or a device.
#ifdef _WIN32
#include <windows.h>

#include <string>

#include "platform/RegularFile.h"

namespace {

// Asks for the length first, then converts into a string of just that size. The byte count is
// passed, so no terminator is counted in n; an empty path gives n = 0 and an empty result.
std::wstring widePath(const std::string& path) {
  const int n =
      MultiByteToWideChar(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), wide.data(), n);
  return wide;
}

// System messages usually end in a full stop and a line break, trimmed here so the reason fits
// inside one line. With no text for the code, error 5 reads "error 5".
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

// True only when all count bytes arrived; reaching the end of the file early is a failure. A count
// of 0 succeeds without touching the file, which an empty tail relies on.
bool readAt(HANDLE file, std::uint64_t from, char* into, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    OVERLAPPED where{};
    // The 64-bit position goes in as two halves: 5 GiB (0x140000000) becomes OffsetHigh 1 and
    // Offset 0x40000000.
    const std::uint64_t offset = from + done;
    where.Offset = static_cast<DWORD>(offset & 0xFFFFFFFF);
    where.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD n = 0;
    if (!ReadFile(file, into + done, static_cast<DWORD>(count - done), &n, &where) || n == 0) {
      return false;
    }
    done += n;
  }
  return true;
}

RegularFileRead readEnds(const std::string& path, std::uint64_t headBytes, std::uint64_t maxBytes) {
  RegularFileRead read;
  const std::wstring wide = widePath(path);
  // The attributes first: a device name (CON, NUL, COM1) or a pipe is never opened.
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = GetLastError();
    // The outcome of a fresh read is already missing.
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return read;
    read.outcome = RegularFileRead::Outcome::notAFile;
    read.why = "it is not a regular file";
    return read;
  }
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
    read.outcome = RegularFileRead::Outcome::notAFile;
    read.why = "it is a folder";
    return read;
  }
  // Sharing all three ways lets the open succeed while another program has the file open for
  // writing.
  const HANDLE file = CreateFileW(wide.c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    read.outcome = RegularFileRead::Outcome::unreadable;
    read.why = reasonFor(GetLastError());
    return read;
  }
  LARGE_INTEGER size{};
  if (GetFileType(file) != FILE_TYPE_DISK || !GetFileSizeEx(file, &size)) {
    CloseHandle(file);
    read.outcome = RegularFileRead::Outcome::notAFile;
    read.why = "it is not a regular file";
    return read;
  }
  const std::uint64_t whole = size.QuadPart > 0 ? static_cast<std::uint64_t>(size.QuadPart) : 0;
  read.size = whole;
  read.cut = whole > maxBytes;
  // Capping head at maxBytes keeps the subtraction for tail from wrapping. With whole 1000,
  // maxBytes 300 and headBytes 100, head is 100 and tail 200, read from offset 800.
  const std::uint64_t head = read.cut ? (headBytes < maxBytes ? headBytes : maxBytes) : whole;
  const std::uint64_t tail = read.cut ? maxBytes - head : 0;
  read.bytes.assign(static_cast<std::size_t>(head + tail), '\0');
  const bool ok =
      readAt(file, 0, read.bytes.data(), static_cast<std::size_t>(head)) &&
      readAt(file, whole - tail, read.bytes.data() + head, static_cast<std::size_t>(tail));
  // Fetched before CloseHandle, which may overwrite the last error.
  const DWORD error = GetLastError();
  CloseHandle(file);
  if (!ok) {
    // Starting afresh drops the half-filled bytes, the size and the cut flag.
    read = RegularFileRead();
    read.outcome = RegularFileRead::Outcome::unreadable;
    read.why = reasonFor(error);
    return read;
  }
  read.outcome = RegularFileRead::Outcome::read;
  return read;
}

}  // namespace

RegularFileRead readRegularFile(const std::string& path, std::uint64_t maxBytes) {
  // A head as large as the limit leaves no tail.
  return readEnds(path, maxBytes, maxBytes);
}

RegularFileRead readRegularFileEnds(const std::string& path, std::uint64_t headBytes,
                                    std::uint64_t maxBytes) {
  return readEnds(path, headBytes, maxBytes);
}

// Judges by attributes alone and opens nothing.
std::string notAFileReason(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(widePath(path).c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    return "it is a folder";
  }
  return "it is not a regular file";
}

#endif
