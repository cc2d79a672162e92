#pragma once
// Each ended game's line in history.csv, beside high.txt in the player's folder.
#include <cstdint>
#include <string>

#include "data/HistoryFile.h"

// A history file as it is on the disk now.
struct HistoryFileRead {
  enum class Outcome { read, missing, unreadable };
  Outcome outcome = Outcome::missing;
  std::string bytes;  // the whole file, when read
  std::string why;    // when unreadable: the reason, for standard error
};
// Reads the whole file; one that is not there is a history with no games yet.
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
};
