#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef _WIN32
#include <windows.h>
#endif

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#ifndef _WIN32
#include "OrdinaryPlayer.h"
#endif
#include "data/HighScoreFile.h"

namespace fs = std::filesystem;

TEST(HighScoreFile, StringToIntReadsLikeStreamExtraction) {
  struct Case {
    const char* text;
    std::int32_t expected;
  } cases[] = {
      {"1250", 1250},
      {"   42", 42},
      {"+7", 7},
      {"-5", -5},
      {"42abc", 42},
      {"0042", 42},
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      // No number in range: 0, so the next real score takes the record.
      {"", 0},
      {"abc", 0},
      {"2147483648", 0},
      {"-99999999999", 0},
      {"+", 0},
      {"\n", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(stringToInt(c.text), c.expected) << '"' << c.text << '"';
}

TEST(HighScoreFile, IntToStringHasNoPaddingAndAMinusForNegatives) {
  EXPECT_EQ(intToString(0), "0");
  EXPECT_EQ(intToString(-12), "-12");
  EXPECT_EQ(intToString(300), "300");
  EXPECT_EQ(intToString(INT_MIN), "-2147483648");
}

TEST(HighScoreFile, ReadsScoreAndInitials) {
  struct Case {
    const char* content;
    std::int32_t score;
    const char* initials;
  } cases[] = {
      {"1250\nABC", 1250, "ABC"},
      {"1250\n", 1250, ""},
      {"1250", 1250, ""},
      {"1250\r\nABC\r\n", 1250, "ABC"},
      {"1250\r\nABC", 1250, "ABC"},
      {"7\nLONGER\nignored", 7, "LONGER"},
      {"", 0, ""},
      {"junk\nXY", 0, "XY"},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.content);
    std::string initials = "stale";
    EXPECT_EQ(readHighScore(in, initials), c.score) << c.content;
    EXPECT_EQ(initials, c.initials) << c.content;
  }
}

TEST(HighScoreFile, ContentHasInitialsOnlyOnceEntered) {
  EXPECT_EQ(highScoreContent(-5, "AB", false), "-5\n");
  EXPECT_EQ(highScoreContent(300, "XY", true), "300\nXY");
  EXPECT_EQ(highScoreContent(300, "", true), "300\n");
}

class HighScoreSave : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("vortle-high-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    fs::permissions(dir, fs::perms::owner_all);
    fs::remove_all(dir);
  }
  static std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  fs::path dir;
};

TEST_F(HighScoreSave, SecondSaveReplacesTheFirstAndLeavesNoTemporary) {
  const std::string path = (dir / "high.txt").string();
  ASSERT_TRUE(writeHighScoreFile(path, "1000\nLONGER"));
  ASSERT_TRUE(writeHighScoreFile(path, "300\nXY"));
  EXPECT_EQ(slurp(path), "300\nXY");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 1);
}

// Needs another Linux user: root, who runs these tests, may write anything.
#ifndef _WIN32
TEST_F(HighScoreSave, FailsWithoutTouchingTheOldRecordWhenNeitherFolderNorFileIsWritable) {
  const std::string path = (dir / "high.txt").string();
  ASSERT_TRUE(writeHighScoreFile(path, "10\nOLD"));
  giveToPlayer(dir);
  fs::permissions(path, fs::perms::owner_read);
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  const int saved =
      runAsPlayer([&] { return writeHighScoreFile(path, "20\n") ? 1 : 0; }, "/dev/null");
  EXPECT_EQ(saved, 0);
  EXPECT_EQ(slurp(path), "10\nOLD");
}
#endif

TEST_F(HighScoreSave, AFolderStandingWhereTheFileShouldBeFails) {
  fs::create_directories(dir / "high.txt" / "inside");
  EXPECT_FALSE(writeHighScoreFile((dir / "high.txt").string(), "5\n"));
  EXPECT_TRUE(fs::is_directory(dir / "high.txt"));
  EXPECT_FALSE(fs::exists(dir / "high.txt.tmp"));
}

#ifdef _WIN32
// Another program holds high.txt open without sharing it, for a moment or for
// good: a moment is waited out and the record saved; for good, the save gives
// up, leaving the old record whole and no temporary file.
TEST_F(HighScoreSave, WaitsBrieflyForAFileAnotherProgramHoldsOpen) {
  struct Case {
    const char* what;
    int heldMs;  // -1: held until the save has returned
    bool saved;
  } cases[] = {{"held a moment", 200, true}, {"held throughout", -1, false}};
  for (const Case& c : cases) {
    const fs::path path = dir / "high.txt";
    ASSERT_TRUE(writeHighScoreFile(path.string(), "10\nOLD"));
    const HANDLE held =
        CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE) << c.what;
    std::thread release;
    if (c.heldMs >= 0) {
      release = std::thread([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(c.heldMs));
        CloseHandle(held);
      });
    }
    EXPECT_EQ(writeHighScoreFile(path.string(), "20\nNEW"), c.saved) << c.what;
    if (release.joinable()) release.join();
    if (c.heldMs < 0) CloseHandle(held);
    EXPECT_EQ(slurp(path), c.saved ? "20\nNEW" : "10\nOLD") << c.what;
    EXPECT_FALSE(fs::exists(dir / "high.txt.tmp")) << c.what;
  }
}

// A hidden or read-only record keeps its attributes across a save, and a
// read-only one is still saved, as on Linux, where the folder decides.
TEST_F(HighScoreSave, KeepsTheFilesAttributes) {
  const DWORD kept[] = {FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_READONLY,
                        FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY};
  for (const DWORD attributes : kept) {
    const fs::path path = dir / "high.txt";
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    ASSERT_TRUE(writeHighScoreFile(path.string(), "1\n"));
    ASSERT_TRUE(SetFileAttributesW(path.c_str(), attributes));
    EXPECT_TRUE(writeHighScoreFile(path.string(), "2\nAB")) << attributes;
    EXPECT_EQ(slurp(path), "2\nAB") << attributes;
    const DWORD seen = GetFileAttributesW(path.c_str());
    EXPECT_EQ(seen & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY), attributes);
  }
  SetFileAttributesW((dir / "high.txt").c_str(), FILE_ATTRIBUTE_NORMAL);
}
#endif
