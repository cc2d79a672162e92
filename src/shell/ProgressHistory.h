#pragma once
// Each ended game's line in history.csv, beside high.txt in the player's folder.
#include <cstdint>
#include <string>

#include "data/HistoryFile.h"

// The most of a history any reader reads: what its trim keeps. A history is
// a few megabytes at its cap of games, so only a file grown by other means
// is larger, and of that only the newest games are read: the header, then
// the whole lines of the last bytes.
constexpr std::uint64_t kHistoryMostBytesRead = 32 * 1024 * 1024;
// The most of its start read for the header.
constexpr std::uint64_t kHistoryHeaderBytes = 64 * 1024;

// A history file as it is on the disk now.
struct HistoryFileRead {
  enum class Outcome { read, missing, notAFile, unreadable };
  Outcome outcome = Outcome::missing;
  std::string bytes;  // the file, or its header and newest lines, when read
  std::string why;    // when not read: the reason, for standard error
};
// Reads a regular file only, never waiting on a pipe or a device, and no more
// than kHistoryMostBytesRead of it; one that is not there is a history with
// no games yet.
HistoryFileRead readHistoryFile(const std::string& path);

class ProgressHistory {
 public:
  // Appends the game's line. A history that cannot be written never stops
  // the game: one line on standard error says this game's progress was not
  // saved, and why.
  void record(const GameSummary& game);

  std::string path = "history.csv";  // relative to the player's folder, as high.txt
  // The list's name for the word_list column when it is not the file the
  // game reads (a page plays the list its address names as words.txt).
  std::string wordListName;
  std::int32_t gamesSaved = 0;  // lines appended this run
  std::string movedAside;       // where a file that was not a history went, this run
};
