// Compare, then replace, as one step another copy of the game cannot cut into.
#include "shell/BestScoreSave.h"

#include <fstream>

#include "data/HighScoreFile.h"
#include "platform/RecordFile.h"

namespace {

RecordOnDisk readRecordOnDisk(const std::string& path) {
  RecordOnDisk record;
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
