/*
 * Pins down how a record becomes text and is read back. Tables of input and expected result run
 * through stringToInt and readHighScore, covering signs, leading spaces, the int32 limits, CR LF
 * line ends and text with no number. The writing side, intToString and highScoreContent, is
 * compared with exact strings.
 */
#include <gtest/gtest.h>

#include <climits>
#include <sstream>

#include "data/HighScoreFile.h"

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
    // Starts out filled, so the cases with no second line, such as "1250\n", show that
    // readHighScore empties the string instead of leaving old initials in it.
    std::string initials = "stale";
    EXPECT_EQ(readHighScore(in, initials), c.score) << c.content;
    EXPECT_EQ(initials, c.initials) << c.content;
  }
}

TEST(HighScoreFile, ContentHasInitialsOnlyOnceEntered) {
  // With false, "AB" is dropped; with true but empty initials, the bare score line is the result.
  EXPECT_EQ(highScoreContent(-5, "AB", false), "-5\n");
  EXPECT_EQ(highScoreContent(300, "XY", true), "300\nXY");
  EXPECT_EQ(highScoreContent(300, "", true), "300\n");
}
