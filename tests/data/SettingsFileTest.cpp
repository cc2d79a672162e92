/*
 * Pins how stored settings are read and written. readSettings takes the raw bytes of a text of
 * name=value lines, keeps what it can use and leaves the other fields empty; settingsText writes
 * the same form, leaving out empty fields. One test feeds the reader damaged input row by row, the
 * other compares exact output and sends a value through both functions.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/SettingsFile.h"

// Damage in one line does not cost the others: the cut "language=f" leaves language empty, yet the
// line before it still gives "rising".
TEST(SettingsFile, ReadsWhatItCanAndTrustsNothing) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* pace;
    const char* language;
  } cases[] = {
      {"nothing", "", "", ""},
      {"both", "pace=rising\nlanguage=fr\n", "rising", "fr"},
      {"CR LF", "pace=gentle\r\nlanguage=de\r\n", "gentle", "de"},
      {"a last line cut short", "pace=rising\nlanguage=f", "rising", ""},
      {"torn in the first line", "pa", "", ""},
      {"a name it does not know", "colour=red\npace=normal\n", "normal", ""},
      {"no equals sign", "pace\nlanguage=es\n", "", "es"},
      {"the last of two", "pace=gentle\npace=adaptive\n", "adaptive", ""},
      {"a value longer than any", "pace=" + std::string(40, 'x') + "\n", "", ""},
      {"binary garbage", std::string("\0\xff\n=\n\x01pace=\n", 11), "", ""},
      {"past its size", std::string(kSettingsMaxBytes, '#') + "\npace=rising\n", "", ""},
  };
  for (const Case& c : cases) {
    const SettingsValues values = readSettings(c.bytes);
    EXPECT_EQ(values.pace, c.pace) << c.what;
    EXPECT_EQ(values.language, c.language) << c.what;
  }
}

TEST(SettingsFile, WritesALineForEachChoiceAndReadsItBack) {
  EXPECT_EQ(settingsText({"rising", "fr", ""}), "pace=rising\nlanguage=fr\n");
  EXPECT_EQ(settingsText({"", "es", ""}), "language=es\n");
  EXPECT_EQ(settingsText({}), "");
  EXPECT_EQ(settingsText({"gentle", "", "shown"}), "pace=gentle\nkeyboard=shown\n");
  EXPECT_EQ(readSettings("keyboard=hidden\n").keyboard, "hidden");
  const SettingsValues back = readSettings(settingsText({"adaptive", "de", ""}));
  EXPECT_EQ(back.pace, "adaptive");
  EXPECT_EQ(back.language, "de");
}
