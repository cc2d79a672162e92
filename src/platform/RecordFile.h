#pragma once
// Saving high.txt on the player's file system: crash-safe replacement, and a
// lock that lets two copies of the game share one record.
#include <cstdint>
#include <string>

// Replaces the file so that it always holds either its old content or the new
// content whole, even if the game dies mid-save. Follows symbolic links and
// keeps the file's mode. Where the folder refuses a new file but the file
// itself is writable, rewrites it in place. False when no way works; a full
// disk never falls back, and leaves the old file as it was.
bool writeHighScoreFile(const std::string& path, const std::string& content);

// An advisory lock on "<record>.lock" beside the file the record's links end
// at, so that copies reaching one record through different links share it.
// Held from construction to destruction. A lock that cannot be had (a
// read-only folder, a file system without locks, a holder that does not let
// go) leaves held false and never blocks for long: the caller saves anyway.
class RecordLock {
 public:
  explicit RecordLock(const std::string& recordPath);
  ~RecordLock();
  RecordLock(const RecordLock&) = delete;
  RecordLock& operator=(const RecordLock&) = delete;

  bool held = false;          // true while this copy alone may compare and replace
  std::intptr_t handle = -1;  // the open lock file (a descriptor here), -1 when none
};
