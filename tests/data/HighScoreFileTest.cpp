#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "OrdinaryPlayer.h"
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

TEST_F(HighScoreSave, AFolderStandingWhereTheFileShouldBeFails) {
  fs::create_directories(dir / "high.txt" / "inside");
  EXPECT_FALSE(writeHighScoreFile((dir / "high.txt").string(), "5\n"));
  EXPECT_TRUE(fs::is_directory(dir / "high.txt"));
  EXPECT_FALSE(fs::exists(dir / "high.txt.tmp"));
}
