#include <gtest/gtest.h>

#include <string>

#include "base/GlyphSet.h"
#include "base/Utf8.h"

namespace {

struct TextCase {
  const char* name;
  std::string text;
  std::size_t characters;
  bool valid;
};

}  // namespace

// Characters as the game counts them: a well-formed UTF-8 sequence is one, any
// other byte one of its own, so an ASCII or Latin-1 list counts its bytes.
TEST(Utf8, CountsCharactersAndTellsUtf8FromOtherBytes) {
  const TextCase cases[] = {
      {"empty", "", 0, true},
      {"ASCII", "POLAR BEAR", 10, true},
      {"accented capitals", "\xC3\x89" "COLE", 5, true},
      {"three-byte character", "A\xE2\x82\xAC", 2, true},
      {"four-byte character", "\xF0\x9F\x98\x80", 1, true},
      {"Latin-1 E acute", "\xC9" "COLE", 5, false},
      {"lead byte cut short at the end", "AB\xC3", 3, false},
      {"continuation byte alone", "\x80" "A", 2, false},
      {"overlong slash", "\xC0\xAF", 2, false},
      {"overlong three-byte", "\xE0\x80\xAF", 3, false},
      {"surrogate", "\xED\xA0\x80", 3, false},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", 4, false},
      {"long ASCII run then a letter", std::string(40, 'W') + "\xC3\x9F", 41, true},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(characterCount(c.text), c.characters) << c.name;
    EXPECT_EQ(isValidUtf8(c.text), c.valid) << c.name;
  }
}

TEST(Utf8, DropsAndTakesWholeCharacters) {
  const std::pair<std::string, std::string> dropped[] = {
      {"", ""},
      {"AB", "A"},
      {"A\xC3\x89", "A"},
      {"\xE2\x82\xAC", ""},
      {"A\xC9", "A"},          // a stray byte goes alone
      {"A\x80\x80", "A\x80"},  // continuation bytes with no lead, one at a time
  };
  for (const auto& [before, after] : dropped) {
    std::string text = before;
    dropLastCharacter(text);
    EXPECT_EQ(text, after) << before;
  }
  EXPECT_EQ(firstCharacters("\xC3\x89L\xC3\x89VE", 3), "\xC3\x89L\xC3\x89");
  EXPECT_EQ(firstCharacters("AB", 3), "AB");
  EXPECT_EQ(characterAt("A\xC3\x9F", 1), "\xC3\x9F");
}

TEST(GlyphSet, SmallLettersCountAsTheirCapitalsAndTilesAreTheGamesOwn) {
  const std::pair<std::string, std::string> capitals[] = {
      {"a", "A"},          {"z", "Z"},          {"A", "A"},
      {"1", "1"},          {"\xC3\xA9", "\xC3\x89"},  // é
      {"\xC3\xBF", "\xC5\xB8"},                        // ÿ
      {"\xC5\x93", "\xC5\x92"},                        // œ
      {"\xC3\x9F", "\xC3\x9F"},                        // ß is its own
      {"\xE1\xBA\x9E", "\xC3\x9F"},                    // capital sharp s
      {"@", "@"},          {"\xC5\x82", "\xC5\x82"},   // ł has no capital here
  };
  for (const auto& [small, capital] : capitals) EXPECT_EQ(capitalOf(small), capital) << small;
  for (const char* capital : kAccentedCapitals) EXPECT_TRUE(hasTile(capital)) << capital;
  for (const char* tiled : {"A", "Z", "0", "9", " ", "$", "!", "#", "-", "+", "%", "=", "?", "."}) {
    EXPECT_TRUE(hasTile(tiled)) << tiled;
  }
  for (const char* untiled : {"a", ",", "/", "@", "_", "\xC3\xA9", "\xC2\xA3", "\xC5\x81", ""}) {
    EXPECT_FALSE(hasTile(untiled)) << untiled;
  }
}
