// Compare, then replace, as one step another copy of the game cannot cut into.
#include "shell/BestScoreSave.h"

#include <filesystem>
#include <fstream>

#include "data/HighScoreFile.h"
#include "platform/RecordFile.h"

namespace {

RecordOnDisk readRecordOnDisk(const std::string& path) {
  RecordOnDisk record;
  // A folder or a device where high.txt should be reads as an empty file
  // would, as a record of 0; it is no record, and the save must go on to fail
  // as it always did.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return record;
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) return record;
  record.score = readHighScore(in, record.initials);
  record.found = true;
  return record;
}

bool stillBest(std::int32_t score, bool savedThisGame, const RecordOnDisk& onDisk) {
  if (!onDisk.found) return true;
  return savedThisGame ? score >= onDisk.score : score > onDisk.score;
}

}  // namespace

BestScoreSaveOutcome saveBestScore(const std::string& path, std::int32_t score,
                                   const std::string& content, bool savedThisGame,
                                   RecordOnDisk& onDisk) {
  const RecordLock lock(path);
  onDisk = readRecordOnDisk(path);
  if (!stillBest(score, savedThisGame, onDisk)) return BestScoreSaveOutcome::beatenElsewhere;
  return writeHighScoreFile(path, content) ? BestScoreSaveOutcome::saved
                                           : BestScoreSaveOutcome::failed;
}
