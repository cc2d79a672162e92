// Compare, then replace, as one step another copy of the game cannot cut into.
#include "shell/BestScoreSave.h"

#include <sstream>

#include "data/HighScoreFile.h"
#include "platform/RecordFile.h"
#include "platform/RegularFile.h"

namespace {

// A record is one short line; only its start is read.
constexpr std::uint64_t kMostRecordBytes = 64 * 1024;

RecordOnDisk readRecordOnDisk(const std::string& path) {
  RecordOnDisk record;
  // A folder or a device where high.txt should be reads as an empty file
  // would, as a record of 0; it is no record, and the save must go on to fail
  // as it always did.
  RegularFileRead read = readRegularFile(path, kMostRecordBytes);
  if (read.outcome != RegularFileRead::Outcome::read) return record;
  std::istringstream in(std::move(read.bytes));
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
