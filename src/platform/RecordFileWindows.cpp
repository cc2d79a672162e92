// Saving high.txt on Windows: crash-safe replacement that waits out another
// program holding the file, and the record's lock.
#ifdef _WIN32
#include <windows.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/RecordFile.h"
#include "platform/WindowsText.h"

namespace {

// Another program (an editor, a virus scanner, a backup) may hold the file
// open for a moment; the save waits this long for it before giving up.
constexpr int kBusyRetries = 20;
constexpr DWORD kBusyRetryMs = 50;
// How long a copy waits for another to finish its save before saving
// without the lock, as on Linux: only a stopped or hung holder is waited out.
constexpr auto kLockPatience = std::chrono::seconds(2);
constexpr auto kLockRetryPause = std::chrono::milliseconds(5);

enum class SaveOutcome { saved, folderRefused, failed };

bool fileIsBusy(DWORD error) {
  return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
         error == ERROR_ACCESS_DENIED;
}

bool lackOfPermission(DWORD error) {
  return error == ERROR_ACCESS_DENIED || error == ERROR_WRITE_PROTECT;
}

// The file a symbolic link or junction ends at, when it exists: a player may
// link high.txt into a synced folder, and the link must stay a link.
std::wstring followLinks(const std::wstring& path) {
  const HANDLE file = CreateFileW(path.c_str(), 0,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return path;
  std::wstring target(MAX_PATH, L'\0');
  DWORD n = GetFinalPathNameByHandleW(file, target.data(), static_cast<DWORD>(target.size()),
                                      FILE_NAME_NORMALIZED);
  if (n >= target.size()) {
    target.resize(n + 1);
    n = GetFinalPathNameByHandleW(file, target.data(), static_cast<DWORD>(target.size()),
                                  FILE_NAME_NORMALIZED);
  }
  CloseHandle(file);
  if (n == 0 || n >= target.size()) return path;
  target.resize(n);
  return target;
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

// Runs step until it succeeds or fails for a reason other than the file
// being held by another program, waiting briefly between tries.
template <typename Step>
bool retryWhileBusy(Step step, DWORD& error) {
  for (int attempt = 0;; ++attempt) {
    if (step()) return true;
    error = GetLastError();
    if (!fileIsBusy(error) || attempt == kBusyRetries) return false;
    Sleep(kBusyRetryMs);
  }
}

// Write beside the file, make it durable, then move it over the old one:
// the move replaces the file whole, so a kill or power cut never leaves a
// half-written record.
SaveOutcome replaceWhole(const std::wstring& path, const std::string& content, DWORD attributes,
                         bool exists) {
  const std::wstring temporary = path + L".tmp";
  const HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    return lackOfPermission(GetLastError()) ? SaveOutcome::folderRefused : SaveOutcome::failed;
  }
  const bool written = writeAll(file, content) && FlushFileBuffers(file);
  if (!CloseHandle(file) || !written) {
    DeleteFileW(temporary.c_str());
    return SaveOutcome::failed;
  }
  // The new file takes the old one's place, attributes (hidden, read-only)
  // included. A read-only record is replaced as on Linux, where the folder's
  // permission decides, not the file's.
  const DWORD kept = exists ? attributes & ~FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
  if (exists && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    SetFileAttributesW(path.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
  }
  DWORD error = 0;
  const bool moved = retryWhileBusy(
      [&] {
        return MoveFileExW(temporary.c_str(), path.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
      },
      error);
  if (!moved) {
    DeleteFileW(temporary.c_str());
    if (exists) SetFileAttributesW(path.c_str(), attributes);
    return lackOfPermission(error) ? SaveOutcome::folderRefused : SaveOutcome::failed;
  }
  if (kept != FILE_ATTRIBUTE_NORMAL) SetFileAttributesW(path.c_str(), kept);
  return SaveOutcome::saved;
}

// For a folder the player may not write while high.txt itself is writable.
// The new bytes go over the old ones before the file is cut to length, so a
// crash mid-save never leaves it empty.
bool writeInPlace(const std::wstring& path, const std::string& content) {
  HANDLE file = INVALID_HANDLE_VALUE;
  DWORD error = 0;
  retryWhileBusy(
      [&] {
        file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
        return file != INVALID_HANDLE_VALUE;
      },
      error);
  if (file == INVALID_HANDLE_VALUE) return false;
  const bool written = writeAll(file, content) && SetEndOfFile(file) && FlushFileBuffers(file);
  return CloseHandle(file) && written;
}

}  // namespace

bool writeHighScoreFile(const std::string& path, const std::string& content) {
  const std::wstring target = followLinks(widePath(path));
  const DWORD attributes = GetFileAttributesW(target.c_str());
  const bool exists =
      attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
  switch (replaceWhole(target, content, attributes, exists)) {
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

// Anyone who may read the record may lock it: the lock file is shared for
// reading and writing, and only its first byte is locked.
HANDLE openLockFile(const std::wstring& lockPath) {
  const DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  HANDLE file = CreateFileW(lockPath.c_str(), GENERIC_READ | GENERIC_WRITE, share, nullptr,
                            OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file != INVALID_HANDLE_VALUE) return file;
  return CreateFileW(lockPath.c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool takeLockPatiently(HANDLE file) {
  const auto giveUpAt = std::chrono::steady_clock::now() + kLockPatience;
  for (;;) {
    OVERLAPPED start{};
    if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &start)) {
      return true;
    }
    if (GetLastError() != ERROR_LOCK_VIOLATION) return false;  // no locks on this file system
    if (std::chrono::steady_clock::now() >= giveUpAt) return false;
    std::this_thread::sleep_for(kLockRetryPause);
  }
}

}  // namespace

RecordLock::RecordLock(const std::string& recordPath) {
  const HANDLE file = openLockFile(followLinks(widePath(recordPath)) + L".lock");
  if (file == INVALID_HANDLE_VALUE) return;
  handle = reinterpret_cast<std::intptr_t>(file);
  held = takeLockPatiently(file);
}

RecordLock::~RecordLock() {
  // Closing the handle lets go of the lock. The file stays, as on Linux: a
  // copy waiting on the old file and one opening a new one must not both
  // believe they hold it.
  if (handle != -1) CloseHandle(reinterpret_cast<HANDLE>(handle));
}

#endif
