// Copies of the game in separate processes saving into one high.txt at once.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "ScratchFiles.h"
#include "data/HighScoreFile.h"
#include "shell/BestScoreSave.h"

namespace fs = std::filesystem;

namespace {

class BestScoreSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("vortle-best-" +
           std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    path = (dir / "high.txt").string();
    writeText(path, "0\n");
  }
  void TearDown() override { fs::remove_all(dir); }

  fs::path dir;
  std::string path;
};

}  // namespace

TEST_F(BestScoreSaveTest, OutcomesAgainstTheRecordOnDisk) {
  struct Case {
    const char* onDisk;  // nullptr: no high.txt
    std::int32_t score;
    bool savedThisGame;
    BestScoreSaveOutcome expected;
  };
  const Case cases[] = {
      {"100\nOLD", 150, false, BestScoreSaveOutcome::saved},
      {"150\nAAA", 150, false, BestScoreSaveOutcome::beatenElsewhere},  // a tie is no new best
      {"210\nAAA", 150, false, BestScoreSaveOutcome::beatenElsewhere},
      {"150\n", 150, true,
       BestScoreSaveOutcome::saved},  // this game's own record, now with initials
      {"170\nBBB", 150, true, BestScoreSaveOutcome::beatenElsewhere},
      {nullptr, 150, false, BestScoreSaveOutcome::saved},  // a removed file is no record to beat
  };
  for (const Case& c : cases) {
    fs::remove(path);
    if (c.onDisk) writeText(path, c.onDisk);
    RecordOnDisk onDisk;
    const std::string content = highScoreContent(c.score, "ABC", c.savedThisGame);
    EXPECT_EQ(saveBestScore(path, c.score, content, c.savedThisGame, onDisk), c.expected)
        << (c.onDisk ? c.onDisk : "(none)") << " " << c.score;
    EXPECT_EQ(onDisk.found, c.onDisk != nullptr);
    const bool saved = c.expected == BestScoreSaveOutcome::saved;
    EXPECT_EQ(readText(path), saved ? content : std::string(c.onDisk));
  }
}

// A folder standing where high.txt should be is no record of 0 that a score
// of 0 fails to beat: the save is tried, and fails with the game's message.
TEST_F(BestScoreSaveTest, AFolderWhereTheRecordShouldBeIsNoRecordAndTheSaveFails) {
  fs::remove(path);
  fs::create_directories(dir / "high.txt" / "inside");
  RecordOnDisk onDisk;
  EXPECT_EQ(saveBestScore(path, 0, "0\n", false, onDisk), BestScoreSaveOutcome::failed);
  EXPECT_FALSE(onDisk.found);
}

// Copies as processes of their own: fork is POSIX. Windows' lock has its own
// test beside its record file (RecordFileWindowsTest.cpp).
#ifndef _WIN32
namespace {

constexpr int kCopies = 4;
constexpr int kRounds = 60;

// What a save must leave: the score and a line feed, nothing torn.
bool wellFormed(const std::string& content, std::int32_t& score) {
  if (content.size() < 2 || content.back() != '\n') return false;
  const std::string digits = content.substr(0, content.size() - 1);
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return false;
  }
  score = stringToInt(digits);
  return true;
}

// Each copy's scores climb slowly and overlap the others', so most saves
// race another copy's save of a close score.
std::int32_t scoreOf(int copy, int round, std::mt19937& random) {
  return round * 10 + static_cast<std::int32_t>(random() % 25) + copy;
}

// Runs one copy's rounds once the start pipe closes; reports its highest score.
[[noreturn]] void runCopy(int copy, const std::string& path, int start, int report) {
  char go = 0;
  if (::read(start, &go, 1) < 0) ::_exit(3);
  std::mt19937 random(static_cast<std::uint32_t>(::getpid()));
  std::int32_t highest = 0;
  for (int round = 0; round < kRounds; ++round) {
    const std::int32_t score = scoreOf(copy, round, random);
    highest = std::max(highest, score);
    RecordOnDisk onDisk;
    if (saveBestScore(path, score, highScoreContent(score, "", false), false, onDisk) ==
        BestScoreSaveOutcome::failed) {
      ::_exit(4);
    }
  }
  if (::write(report, &highest, sizeof highest) != sizeof highest) ::_exit(5);
  ::_exit(0);
}

}  // namespace

TEST_F(BestScoreSaveTest, CopiesSavingAtOnceLeaveTheHighestScoreNeverLowerNeverTorn) {
  int start[2];
  int report[2];
  ASSERT_EQ(::pipe(start), 0);
  ASSERT_EQ(::pipe(report), 0);
  std::vector<pid_t> copies;
  for (int copy = 0; copy < kCopies; ++copy) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(start[1]);
      ::close(report[0]);
      runCopy(copy, path, start[0], report[1]);
    }
    copies.push_back(pid);
  }
  ::close(start[0]);
  ::close(report[1]);
  ::close(start[1]);  // all copies go at once

  // Watch the file while they save: every read is whole and none goes down.
  std::int32_t seen = 0;
  int reads = 0;
  int finished = 0;
  while (finished < kCopies) {
    std::int32_t score = 0;
    const std::string content = readText(path);
    ASSERT_TRUE(wellFormed(content, score)) << "torn: [" << content << "]";
    ASSERT_GE(score, seen) << "the record went down";
    seen = score;
    ++reads;
    finished = 0;
    for (const pid_t pid : copies) finished += ::waitpid(pid, nullptr, WNOHANG) != 0 ? 1 : 0;
    if (finished < kCopies) ::usleep(200);
  }
  for (const pid_t pid : copies) ::waitpid(pid, nullptr, 0);

  std::int32_t highest = 0;
  for (int copy = 0; copy < kCopies; ++copy) {
    std::int32_t copyHighest = -1;
    ASSERT_EQ(::read(report[0], &copyHighest, sizeof copyHighest),
              static_cast<ssize_t>(sizeof copyHighest))
        << "a copy failed to save";
    highest = std::max(highest, copyHighest);
  }
  ::close(report[0]);
  EXPECT_EQ(readText(path), intToString(highest) + "\n");
  EXPECT_GT(reads, 1);
}
#endif
