#pragma once
// Saving a new best score so that two copies of the game sharing one
// high.txt never lower each other's record.
#include <cstdint>
#include <string>

// high.txt as it stood at the moment of a save.
struct RecordOnDisk {
  bool found = false;      // false when it could not be read; nothing is then compared
  std::int32_t score = 0;  // its line 1, as start-up reads it
  std::string initials;    // its line 2
};

enum class BestScoreSaveOutcome {
  saved,            // content is on disk
  beatenElsewhere,  // another copy's record stands; nothing written
  failed,           // the write failed: the game's save message and status follow
};

// Under the record's lock, reads high.txt again and writes content only when
// score still beats it: strictly when this game has not saved yet, and when
// it has (initials following the score), while the file still holds no more
// than that score. onDisk receives what the file held.
BestScoreSaveOutcome saveBestScore(const std::string& path, std::int32_t score,
                                   const std::string& content, bool savedThisGame,
                                   RecordOnDisk& onDisk);
