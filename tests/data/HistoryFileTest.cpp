/*
 * Pins down the text form of the game history: how a game becomes one CSV line, how a whole
 * history reads back, how it is cut to its last games, and how a line is fitted to another header.
 * Many tests start from knownGame(), whose line is spelled out in kKnownLine, and vary or damage
 * that line through splitCommas(), joined() and knownWith(). The bytes then go through
 * readHistory(), and the games are compared with knownAsRead(), because writing rounds the seconds
 * and the typing speed. Field numbers the columns by position, so it has to follow the order of
 * kHistoryHeader.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <locale>
#include <string>
#include <vector>

#include "data/HistoryFile.h"

namespace {

const std::string kHeaderLine = std::string(kHistoryHeader) + "\n";

// 12.25 and 48.25 are exact in binary, so they are true halves and show which way the writer
// rounds. The pace is not set: "normal" in the line comes from the default of GameSummary.
GameSummary knownGame() {
  GameSummary game;
  game.ended = "2027-01-02T09:15:03+01:00";
  game.seconds = 12.25;
  game.score = 340;
  game.wordsTyped = 12;
  game.wordsLanded = 2;
  game.characters = 61;
  game.wpm = 0.0;
  game.accuracy = 100.0;
  game.category = "animals";
  game.wordList = "animals.txt";
  game.missedKeys = {{"E", 3}, {" ", 2}, {"É", 1}};
  game.missedWords = {"SEA LION", "CAT"};
  game.seed = "Class 7B";
  game.typingWpm = 48.25;
  return game;
}
// The known game as its line reads back: seconds to one decimal.
GameSummary knownAsRead() {
  // Games are compared with ==, so these two literals must be the very doubles the reader makes of
  // "12.3" and "48.3".
  GameSummary game = knownGame();
  game.seconds = 12.3;
  game.typingWpm = 48.3;
  return game;
}
// Missed keys are separated by spaces, which is why the space key is spelled "Space", and missed
// words by "|". No field holds a comma or a quote; the helpers below rely on that, as they split
// without looking at quotes.
const char* const kKnownLine =
    "2027-01-02T09:15:03+01:00,12.3,340,12,2,61,0.0,100.0,normal,animals,animals.txt,"
    "E:3 Space:2 É:1,SEA LION|CAT,Class 7B,48.3\n";

// Text split at every comma (for lines that quote nothing).
std::vector<std::string> splitCommas(const std::string& text) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1) {
    fields.push_back(text.substr(start, comma - start));
  }
  // What follows the last comma is a field too, even an empty one: "a," gives "a" and "". The
  // result has one more element than the text has commas.
  fields.push_back(text.substr(start));
  return fields;
}

// The known line's fields, without its "\n".
std::vector<std::string> knownFields() {
  const std::string line = kKnownLine;
  return splitCommas(line.substr(0, line.size() - 1));
}

// Nothing is quoted or escaped here, so a test can put a malformed field such as 20"27 into a line
// exactly as given.
std::string joined(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) line += (i > 0 ? "," : "") + fields[i];
  return line;
}

// The known line with the field at index replaced, without its "\n".
std::string knownWith(std::size_t index, const std::string& text) {
  std::vector<std::string> fields = knownFields();
  // The index is not checked and must be below the number of fields. A comma in the text would add
  // a field to the line.
  fields[index] = text;
  return joined(fields);
}

// The field at index of a line that quotes nothing.
std::string fieldOf(const std::string& line, std::size_t index) {
  std::size_t start = 0;
  // Each turn moves start just past the next comma. The line must have at least index commas: a
  // failed find() gives npos, and npos + 1 wraps round to 0, the start of the line.
  for (std::size_t i = 0; i < index; ++i) start = line.find(',', start) + 1;
  // Stopping at "\n" as well keeps the line end out of the last field. If neither is found,
  // substr() takes all that is left.
  const std::size_t end = line.find_first_of(",\n", start);
  return line.substr(start, end - start);
}

// Expects bare "\n" line ends; a "\r\n" in the text would come out as "\r\r\n".
std::string withCrLf(const std::string& text) {
  std::string out;
  for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return out;
}

// Positions in kHistoryHeader, counted from 0. The enum is unscoped so that a value can be passed
// straight to knownWith() and fieldOf(). A new column needs its entry at the same place as in the
// header, or the tests look at the wrong field.
enum Field : std::size_t {
  kEnded,
  kSeconds,
  kScore,
  kWordsTyped,
  kWordsLanded,
  kCharacters,
  kWpm,
  kAccuracy,
  kPace,
  kCategory,
  kWordList,
  kMissedKeys,
  kMissedWords,
  kSeed,
  kTypingWpm
};

}  // namespace

// The header is spelled out, so a renamed or moved column fails here even while the writer and the
// reader still agree with each other.
TEST(HistoryFile, HeaderIsExact) {
  EXPECT_STREQ(kHistoryHeader,
               "ended,seconds,score,words_typed,words_landed,characters,wpm,accuracy,pace,"
               "category,word_list,missed_keys,missed_words,seed,typing_wpm");
  // The headers before the typing speed's and the seed's columns, which the
  // next append rewrites.
  EXPECT_EQ(std::string(kHistoryHeaderBeforeTypingSpeed) + ",typing_wpm", kHistoryHeader);
  // Together with the check above, this shows that each newer header only adds a column at the end
  // of the older one, which is what lets old lines be extended in place.
  EXPECT_EQ(std::string(kHistoryHeaderBeforeSeed) + ",seed", kHistoryHeaderBeforeTypingSpeed);
}

TEST(HistoryFile, LineOfAKnownGameIsExact) {
  EXPECT_EQ(historyLine(knownGame()), kKnownLine);
}

// A global locale with a decimal comma changes nothing: no stream or printf
// formats the numbers.
TEST(HistoryFile, LineIgnoresTheGlobalLocale) {
  // Under this locale a stream would print 12.3 as "12,3", which splits into two CSV fields, and
  // 1234567 as "1.234.567".
  struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character has the value 3, not the digit: groups of three digits.
    std::string do_grouping() const override { return "\3"; }
  };
  // global() returns the locale it replaces, kept here to be put back. The locale object owns the
  // facet made with new and deletes it with its last copy.
  const std::locale before =
      std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  GameSummary game = knownGame();
  game.characters = 1234567;
  const std::string line = historyLine(game);
  // Restored before the checks, so that failure messages and later tests run under the earlier
  // locale.
  std::locale::global(before);
  EXPECT_EQ(fieldOf(line, kSeconds), "12.3");
  EXPECT_EQ(fieldOf(line, kCharacters), "1234567");
}

TEST(HistoryFile, DecimalsHaveOneDigitRoundedHalfAwayFromZeroAndHeldInRange) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Pairs a number with the field it must become. 99.96 carries over into "100.0"; negative
  // numbers and NaN become "0.0"; infinity and 1e300 are held at kHistoryMaxSeconds.
  struct Case {
    double seconds;
    const char* text;
  } seconds[] = {
      {12.25, "12.3"},
      {12.24, "12.2"},
      {0.0, "0.0"},
      {100.0, "100.0"},
      {0.04, "0.0"},
      {0.05, "0.1"},
      {7.5, "7.5"},
      {99.96, "100.0"},
      {1234567.89, "1234567.9"},
      {-3.0, "0.0"},
      {nan, "0.0"},
      {inf, "100000000.0"},
      {1e300, "100000000.0"},
      {kHistoryMaxSeconds, "100000000.0"},
  };
  for (const Case& c : seconds) {
    GameSummary game;
    game.seconds = c.seconds;
    EXPECT_EQ(fieldOf(historyLine(game), kSeconds), c.text) << c.seconds;
  }
  // The same Case is used for the accuracy, so its seconds member holds a percentage here. 100.04
  // merely rounds to 100.0, while 150.0 is cut to the upper limit and -1.0 raised to the lower.
  Case accuracy[] = {{75.0, "75.0"}, {100.04, "100.0"}, {150.0, "100.0"}, {-1.0, "0.0"}};
  for (const Case& c : accuracy) {
    GameSummary game;
    game.accuracy = c.seconds;
    EXPECT_EQ(fieldOf(historyLine(game), kAccuracy), c.text) << c.seconds;
  }
  GameSummary game;
  game.wpm = 2e6;
  EXPECT_EQ(fieldOf(historyLine(game), kWpm), "1000000.0");
}

TEST(HistoryFile, IntegersArePlainAndCountsNeverNegative) {
  GameSummary game;
  // The score may be negative and keeps its sign down to the lowest 32-bit value. The counts may
  // not: -5 words typed is written as 0. Characters need the full 64-bit range.
  game.score = std::numeric_limits<std::int32_t>::min();
  game.wordsTyped = -5;
  game.wordsLanded = std::numeric_limits<std::int32_t>::max();
  game.characters = std::numeric_limits<std::int64_t>::max();
  const std::string line = historyLine(game);
  EXPECT_EQ(fieldOf(line, kScore), "-2147483648");
  EXPECT_EQ(fieldOf(line, kWordsTyped), "0");
  EXPECT_EQ(fieldOf(line, kWordsLanded), "2147483647");
  EXPECT_EQ(fieldOf(line, kCharacters), "9223372036854775807");
}

TEST(HistoryFile, FieldsAreQuotedOnlyWhereTheyNeedItAndNeverBreakTheLine) {
  // A comma, a quote, or a space at either end calls for quotes, and a quote inside is doubled; a
  // space in the middle needs nothing. "\r" and "\n" each become one space, so "\r\n" leaves two.
  // That happens before the choice to quote: "torn\n" turns into "torn ", which then needs quotes
  // for its trailing space.
  struct Case {
    const char* wordList;
    const char* field;
  } cases[] = {
      {"animals.txt", "animals.txt"},
      {"in side.txt", "in side.txt"},
      {"", ""},
      {"a,b.txt", "\"a,b.txt\""},
      {"say \"hi\".txt", "\"say \"\"hi\"\".txt\""},
      {"\"", "\"\"\"\""},
      {" lead", "\" lead\""},
      {"trail ", "\"trail \""},
      {"two\nlines\r\nend", "two lines  end"},
      {"torn\n", "\"torn \""},
  };
  for (const Case& c : cases) {
    GameSummary game;
    game.wordList = c.wordList;
    // The whole line is compared, because fieldOf() would stop at a comma inside quotes. It also
    // pins what a default game writes in its other columns.
    EXPECT_EQ(historyLine(game),
              std::string(",0.0,0,0,0,0,0.0,0.0,normal,default,") + c.field + ",,,,0.0\n")
        << c.wordList;
  }
}

TEST(HistoryFile, MissedKeysLeaveOutWhatCouldNotReadBack) {
  GameSummary game;
  // Dropped are counts below 1, "CD" for being two characters, and the empty key. The line feed is
  // kept but written as Space, just as line breaks turn into spaces in other fields.
  game.missedKeys = {{"A", 0}, {"B", -1}, {"CD", 3}, {"", 2}, {"\n", 2}, {"Z", 1}};
  EXPECT_EQ(fieldOf(historyLine(game), kMissedKeys), "Space:2 Z:1");
}

TEST(HistoryFile, GamesReadBackAsWritten) {
  GameSummary full = knownGame();
  // Decimals in this test have at most one digit after the point; with more, rounding would make
  // the game read back differ from the one written.
  full.seconds = 754.3;
  full.score = -12;
  full.wpm = 41.7;
  full.accuracy = 87.5;
  full.category = "places";
  full.wordList = "my \"best\", list.txt";
  // The keys include the format's own separators. The colon key is written "::1" and still has to
  // read as ":" with a count of 1.
  full.missedKeys = {{"É", 4}, {" ", 2}, {",", 1}, {"\"", 1}, {":", 1}, {"|", 1}, {"ß", 1}};
  full.missedWords = {"SEA LION", "ÉTÉ", "x,y", "say \"so\""};
  full.typingWpm = 96.4;

  GameSummary zero;
  GameSummary spaced;
  spaced.ended = " 2027-01-02T09:15:03+01:00 ";
  // An empty pace must stay empty and not fall back to "normal". The same holds for the empty word
  // in the middle of the list below, which leaves two "|" in a row.
  spaced.pace = "";
  spaced.missedWords = {" SPACED ", "", "END "};

  GameSummary limits;
  // The limits themselves are allowed: the writer must not lower them and the reader must not
  // refuse them.
  limits.seconds = kHistoryMaxSeconds;
  limits.wpm = kHistoryMaxWpm;
  limits.accuracy = kHistoryMaxAccuracy;
  limits.typingWpm = kHistoryMaxWpm;
  limits.score = std::numeric_limits<std::int32_t>::min();
  limits.wordsTyped = std::numeric_limits<std::int32_t>::max();
  limits.wordsLanded = std::numeric_limits<std::int32_t>::max();
  limits.characters = std::numeric_limits<std::int64_t>::max();
  // A four-byte character, and a word list in Latin-1: stray bytes.
  limits.missedKeys = {{"\xF0\x9F\x98\x80", std::numeric_limits<std::int32_t>::max()}, {"\xC9", 1}};
  limits.missedWords = {"\xC9T\xC9"};

  const std::vector<GameSummary> games = {full, zero, spaced, limits};
  std::string history = kHeaderLine;
  for (const GameSummary& game : games) {
    const std::string line = historyLine(game);
    // One game has to be exactly one line, since the history is cut into games at its line ends.
    EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1);
    EXPECT_EQ(line.find('\r'), std::string::npos);
    history += line;
  }
  const HistoryReading reading = readHistory(history);
  EXPECT_EQ(reading.skipped, 0);
  ASSERT_EQ(reading.games.size(), games.size());
  for (std::size_t i = 0; i < games.size(); ++i) EXPECT_TRUE(reading.games[i] == games[i]) << i;
}

TEST(HistoryFile, ReadsWholeGamesAndCountsTheRestSkipped) {
  const std::string line = kKnownLine;
  const std::string body = line.substr(0, line.size() - 1);
  GameSummary quotedGame;
  quotedGame.wordList = "a,b.txt";
  const std::string quoted = historyLine(quotedGame);
  // Without missed_words: a column every history has had.
  const std::string before = kHistoryHeaderBeforeSeed;
  const std::string missingColumn = before.substr(0, before.rfind(','));
  // Blank lines count neither as games nor as skipped. When the header is not accepted, no game
  // can be read and each line that is not blank counts as skipped, the header's own included: a
  // header lacking a column and two games give 3. In the torn cases, substr(0, 29) ends in the
  // seconds at "12.", and find('"') + 3 keeps an opening quote with no closing one.
  struct Case {
    const char* what;
    std::string bytes;
    std::size_t games;
    std::int64_t skipped;
  } cases[] = {
      {"nothing", "", 0, 0},
      {"the header alone", kHeaderLine, 0, 0},
      {"the header without its line end", kHistoryHeader, 0, 0},
      {"one game", kHeaderLine + line, 1, 0},
      {"a last line without its line end", kHeaderLine + line + body, 2, 0},
      {"a last line torn in a number", kHeaderLine + line + body.substr(0, 29), 1, 1},
      {"a last line torn in a quoted field",
       kHeaderLine + line + quoted.substr(0, quoted.find('"') + 3), 1, 1},
      {"a torn line, then a game", kHeaderLine + body.substr(0, 60) + "\n" + line, 1, 1},
      {"blank lines", kHeaderLine + "\n" + line + "\n\r\n\n" + line, 2, 0},
      {"CR LF line ends", withCrLf(kHeaderLine + line + line), 2, 0},
      {"blank lines before the header", "\n\r\n" + kHeaderLine + line, 1, 0},
      {"a byte order mark", "\xEF\xBB\xBF" + kHeaderLine + line, 1, 0},
      {"no header", line + line, 0, 2},
      {"a header lacking a column",
       missingColumn + "\n" + body.substr(0, body.rfind(',')) + "\n" + line, 0, 3},
      {"a header naming a column twice", std::string(kHistoryHeader) + ",score\n" + body + ",1\n",
       0, 2},
      {"a header with unbalanced quotes", "\"" + kHeaderLine + line, 0, 2},
  };
  for (const Case& c : cases) {
    const HistoryReading reading = readHistory(c.bytes);
    EXPECT_EQ(reading.games.size(), c.games) << c.what;
    EXPECT_EQ(reading.skipped, c.skipped) << c.what;
    for (const GameSummary& game : reading.games) {
      // A damaged line that got through with only part of its values would fail here, whatever the
      // counts say.
      EXPECT_TRUE(game == knownAsRead() || game == quotedGame) << c.what;
    }
  }
}

// The documented choice: a line cut inside its last field still parses.
TEST(HistoryFile, ALineCutInItsLastFieldReadsUpToTheCut) {
  const std::string line = kKnownLine;
  // Removes ".3\n" from the end, so the typing speed is "48", which is a valid decimal without a
  // point.
  HistoryReading reading = readHistory(kHeaderLine + line.substr(0, line.size() - 3));
  ASSERT_EQ(reading.games.size(), 1u);
  EXPECT_EQ(reading.games[0].typingWpm, 48.0);
  EXPECT_EQ(reading.games[0].seed, "Class 7B");
  // In this older layout the seed is the last column, so the same cut takes "7B\n" and leaves
  // "Class ", whose trailing space the reader keeps.
  const std::string beforeTypingSpeed = historyLineBeforeTypingSpeed(knownGame());
  reading = readHistory(std::string(kHistoryHeaderBeforeTypingSpeed) + "\n" +
                        beforeTypingSpeed.substr(0, beforeTypingSpeed.size() - 3));
  ASSERT_EQ(reading.games.size(), 1u);
  EXPECT_EQ(reading.games[0].seed, "Class ");
  EXPECT_EQ(reading.games[0].missedWords, (std::vector<std::string>{"SEA LION", "CAT"}));
}

// Every history written before the seed column or the typing speed's still
// reads, its games with no seed and a typing speed of 0, as does one
// rewritten with the new columns empty.
TEST(HistoryFile, AHistoryWithoutTheNewerColumnsReadsWithoutTheirValues) {
  const std::string line = kKnownLine;
  // The typing speed is the last column, so cutting at the last comma takes it off together with
  // the "\n", which is then put back. The next line does the same for the seed.
  const std::string beforeTyping = line.substr(0, line.rfind(',')) + "\n";
  const std::string beforeSeed = beforeTyping.substr(0, beforeTyping.rfind(',')) + "\n";
  EXPECT_EQ(historyLineBeforeTypingSpeed(knownGame()), beforeTyping);
  EXPECT_EQ(historyLineBeforeSeed(knownGame()), beforeSeed);
  GameSummary noTypingSpeed = knownAsRead();
  noTypingSpeed.typingWpm = 0.0;
  GameSummary noSeed = noTypingSpeed;
  noSeed.seed.clear();
  // Two commas add two empty fields. An empty typing speed reads as 0, whereas an empty seconds
  // field makes the whole line unreadable.
  const std::string rewritten = beforeSeed.substr(0, beforeSeed.size() - 1) + ",,\n";
  struct Case {
    const char* what;
    std::string bytes;
    GameSummary expected;
  } cases[] = {
      {"before the seed", std::string(kHistoryHeaderBeforeSeed) + "\n" + beforeSeed, noSeed},
      {"before the typing speed",
       std::string(kHistoryHeaderBeforeTypingSpeed) + "\n" + beforeTyping, noTypingSpeed},
      {"rewritten with both empty", kHeaderLine + rewritten, noSeed},
  };
  for (const Case& c : cases) {
    // Appends the game line, which is all that follows the header, a second time. The second game
    // is then compared, to show that the header's layout still holds beyond the first line.
    const HistoryReading reading = readHistory(c.bytes + c.bytes.substr(c.bytes.find('\n') + 1));
    EXPECT_EQ(reading.skipped, 0) << c.what;
    ASSERT_EQ(reading.games.size(), 2u) << c.what;
    EXPECT_TRUE(reading.games[1] == c.expected) << c.what;
  }
}

TEST(HistoryFile, EachGarbageLineIsSkippedAndTheGamesAroundItRead) {
  const std::string body = joined(knownFields());
  // Each entry is one line without its line end. A field too many or too few is enough to refuse
  // it. Where the writer holds a number in range, the reader refuses one outside it: an accuracy
  // of 150.0 is written as 100.0, but "100.1" is not read. The last entry is a whole two-byte
  // letter followed by a stray byte, so two characters where a key has one.
  const std::string garbage[] = {
      "hello",
      ",,,,",
      ",,,,,,,,,,,,",
      body + ",",
      body.substr(0, body.rfind(',')),
      body.substr(0, 10) + "\r" + body.substr(10),
      // Quotes: unbalanced, inside an unquoted field, text after the closing one.
      knownWith(kEnded, "\"2027"),
      knownWith(kEnded, "20\"27"),
      knownWith(kEnded, "\"2027\"x"),
      knownWith(kEnded, " \"2027\""),
      // Decimals.
      knownWith(kSeconds, ""),
      knownWith(kSeconds, "1e3"),
      knownWith(kSeconds, "-1.0"),
      knownWith(kSeconds, "+1.0"),
      knownWith(kSeconds, "nan"),
      knownWith(kSeconds, "inf"),
      knownWith(kSeconds, " 12.3"),
      knownWith(kSeconds, "12."),
      knownWith(kSeconds, ".5"),
      knownWith(kSeconds, "1.2.3"),
      knownWith(kSeconds, "0x10"),
      knownWith(kSeconds, "100000000.1"),
      knownWith(kSeconds, "99999999999999999999999.0"),
      knownWith(kWpm, "1000000.05"),
      knownWith(kAccuracy, "100.1"),
      knownWith(kAccuracy, "100.05"),
      // Integers.
      knownWith(kScore, ""),
      knownWith(kScore, "2147483648"),
      knownWith(kScore, "-2147483649"),
      knownWith(kScore, "+5"),
      knownWith(kScore, "3.0"),
      knownWith(kScore, "-"),
      knownWith(kWordsTyped, "-1"),
      knownWith(kWordsLanded, "2147483648"),
      knownWith(kCharacters, "9223372036854775808"),
      knownWith(kCharacters, "-1"),
      // Missed keys.
      knownWith(kMissedKeys, "E3"),
      knownWith(kMissedKeys, "E:"),
      knownWith(kMissedKeys, ":3"),
      knownWith(kMissedKeys, "E:0"),
      knownWith(kMissedKeys, "E:-1"),
      knownWith(kMissedKeys, "E:+1"),
      knownWith(kMissedKeys, "E:2147483648"),
      knownWith(kMissedKeys, "EE:3"),
      knownWith(kMissedKeys, "Spac:1"),
      knownWith(kMissedKeys, "E:3  R:2"),
      knownWith(kMissedKeys, "E:3 "),
      knownWith(kMissedKeys, "\" E:3\""),
      knownWith(kMissedKeys, "\xC3\xA9\xA9:1"),
  };
  const std::string line = kKnownLine;
  for (const std::string& bad : garbage) {
    // The bad line stands between two good ones, so reading must go on after it. An unclosed quote
    // in particular must not run past its line end and swallow the next game.
    const HistoryReading reading = readHistory(kHeaderLine + line + bad + "\n" + line);
    EXPECT_EQ(reading.games.size(), 2u) << bad;
    EXPECT_EQ(reading.skipped, 1) << bad;
  }
}

TEST(HistoryFile, ReadsNumbersAsASpreadsheetMightLeaveThem) {
  // One field is changed per case, so the other expected value stays that of the known line.
  // 12.2499 must give 12.2: rounding in steps, first to 12.25, would end at 12.3.
  struct Case {
    std::size_t field;
    const char* text;
    double seconds;
    std::int32_t score;
  } cases[] = {
      {kSeconds, "12", 12.0, 340},
      {kSeconds, "12.25", 12.3, 340},
      {kSeconds, "12.2499", 12.2, 340},
      {kSeconds, "012.3", 12.3, 340},
      {kSeconds, "\"12.3\"", 12.3, 340},
      {kScore, "-0", 12.3, 0},
      {kScore, "-2147483648", 12.3, std::numeric_limits<std::int32_t>::min()},
  };
  for (const Case& c : cases) {
    const HistoryReading reading = readHistory(kHeaderLine + knownWith(c.field, c.text));
    ASSERT_EQ(reading.games.size(), 1u) << c.text;
    EXPECT_EQ(reading.games[0].seconds, c.seconds) << c.text;
    EXPECT_EQ(reading.games[0].score, c.score) << c.text;
  }
}

TEST(HistoryFile, ColumnsAreFoundByTheirNames) {
  const std::vector<std::string> fields = knownFields();
  const std::vector<std::string> names = splitCommas(kHistoryHeader);
  // The blocks below insert at the same index in both lists, which only keeps names and fields
  // paired if the lists are equally long.
  ASSERT_EQ(names.size(), fields.size());

  // A column added at the end, with and without its field.
  {
    // The first line has a field for each of the header's columns and is read, its extra one
    // ignored. The second lacks the added field and is skipped, although the known columns are all
    // there.
    const HistoryReading reading =
        readHistory(joined(names) + ",mood\n" + joined(fields) + ",happy\n" + joined(fields));
    ASSERT_EQ(reading.games.size(), 1u);
    EXPECT_TRUE(reading.games[0] == knownAsRead());
    EXPECT_EQ(reading.skipped, 1);
  }
  // Reversed, with an unknown column in the middle, the header's names quoted.
  {
    std::vector<std::string> reversedNames(names.rbegin(), names.rend());
    std::vector<std::string> reversedFields(fields.rbegin(), fields.rend());
    // Both inserted texts hold a comma inside quotes, so splitting the header or the line without
    // regard to quotes would shift the columns after them.
    reversedNames.insert(reversedNames.begin() + 5, "\"note, later\"");
    reversedFields.insert(reversedFields.begin() + 5, "\"any, thing\"");
    reversedNames[0] = "\"" + reversedNames[0] + "\"";
    const HistoryReading reading =
        readHistory(withCrLf(joined(reversedNames) + "\n" + joined(reversedFields) + "\n"));
    ASSERT_EQ(reading.games.size(), 1u);
    EXPECT_TRUE(reading.games[0] == knownAsRead());
    EXPECT_EQ(reading.skipped, 0);
  }
}

TEST(HistoryFile, KeepLastGamesKeepsTheHeaderAndTheLastGames) {
  std::vector<std::string> lines;
  // The scores 1 to 5 tell the lines apart.
  for (std::int32_t score = 1; score <= 5; ++score) {
    GameSummary game = knownGame();
    game.score = score;
    lines.push_back(historyLine(game));
  }
  // The history holds a garbage line, a blank one and a torn copy of the last game. None of them
  // may use up a place among the games kept, and none is copied, even when maxGames exceeds the
  // number of games.
  const std::string history = kHeaderLine + lines[0] + "garbage\n" + lines[1] + "\n" + lines[2] +
                              lines[3] + lines[4].substr(0, 20) + "\n" + lines[4];
  // The header and the games from that index on: keeping 3 of 5 is expected(2).
  auto expected = [&](std::size_t from) {
    std::string kept = kHeaderLine;
    for (std::size_t i = from; i < lines.size(); ++i) kept += lines[i];
    return kept;
  };
  struct Case {
    std::string bytes;
    std::size_t maxGames;
    std::string kept;
  } cases[] = {
      {history, 3, expected(2)},
      {history, 5, expected(0)},
      {history, 10, expected(0)},
      {history, 0, kHeaderLine},
      {withCrLf(history), 2, expected(3)},
      // The last line without its line end gets one.
      {history.substr(0, history.size() - 1), 1, expected(4)},
      {"", 3, kHeaderLine},
      {kHeaderLine, 3, kHeaderLine},
      {"not a header\n" + lines[0], 3, kHeaderLine},
  };
  for (const Case& c : cases) EXPECT_EQ(keepLastGames(c.bytes, c.maxGames), c.kept) << c.maxGames;
}

TEST(HistoryFile, KeepLastGamesKeepsTheFilesOwnHeaderAndColumns) {
  const std::string header = std::string(kHistoryHeader) + ",mood";
  const std::string body = joined(knownFields());
  // The middle line has no field for the added column, so it is dropped as unreadable. The other
  // two are kept with their "calm" and "glad", though GameSummary has no place for them. The byte
  // order mark goes and the line ends become "\n".
  const std::string history =
      "\xEF\xBB\xBF" + header + "\r\n" + body + ",calm\r\n" + body + "\r\n" + body + ",glad";
  EXPECT_EQ(keepLastGames(history, 5), header + "\n" + body + ",calm\n" + body + ",glad\n");
  EXPECT_EQ(keepLastGames(history, 1), header + "\n" + body + ",glad\n");
}

// The line for a file's own header: its columns in its order, a column the
// game does not know left empty, the game's columns it lacks to add at the
// end; no line at all for a header that is not a history's.
TEST(HistoryFile, TheLineFollowsTheFilesOwnHeader) {
  const GameSummary game = knownGame();
  const HistoryLayoutLine reordered = historyLineFor(
      game,
      "seed,score,words_typed,ended,seconds,words_landed,characters,wpm,accuracy,pace,category,"
      "word_list,missed_keys,missed_words,note");
  ASSERT_TRUE(reordered.recognised);
  EXPECT_EQ(reordered.addedColumns, ",typing_wpm");
  // The first 44 characters stop inside the seconds, after the "12" of "12.3"; they cover the
  // first four columns in the header's order.
  EXPECT_EQ(reordered.line.substr(0, 44), "Class 7B,340,12,2027-01-02T09:15:03+01:00,12");
  EXPECT_EQ(reordered.line.substr(reordered.line.size() - 2), ",\n") << "the unknown note, empty";
  const HistoryReading read = readHistory(
      "seed,score,words_typed,ended,seconds,words_landed,characters,wpm,accuracy,pace,category,"
      "word_list,missed_keys,missed_words,note\n" +
      reordered.line);
  ASSERT_EQ(read.games.size(), 1u);
  GameSummary withoutTypingSpeed = knownAsRead();
  withoutTypingSpeed.typingWpm = 0.0;  // the file has no column for it
  EXPECT_EQ(read.games[0], withoutTypingSpeed);

  // The header may come as cut from a file, with a byte order mark in front and a "\r" behind.
  const HistoryLayoutLine older =
      historyLineFor(game, std::string("\xEF\xBB\xBF") + kHistoryHeaderBeforeSeed + "\r");
  ASSERT_TRUE(older.recognised);
  EXPECT_EQ(older.addedColumns, ",seed,typing_wpm");
  EXPECT_EQ(older.line, historyLineBeforeSeed(game));
  // lineWithAdded also fills the columns named in addedColumns. As those go at the end here, it
  // equals the line in the current layout.
  EXPECT_EQ(older.lineWithAdded, historyLine(game));

  for (const std::string& header :
       {std::string("sep=,"), std::string(64, '\0'), std::string("ended,seconds,score"),
        std::string(kHistoryHeader) + ",score", std::string("")}) {
    EXPECT_FALSE(historyLineFor(game, header).recognised) << header;
    // The empty header is exempt from this check: a blank line may stand before a header, so the
    // reader takes the next line for it.
    EXPECT_TRUE(readHistory(header + "\n" + historyLine(game)).notAHistory || header.empty())
        << header;
  }
}

// A field a spreadsheet would run as a formula is written after a "'", and
// reads back as it was, a field that starts with "'" itself too.
TEST(HistoryFile, AFormulaIsGuardedAndReadsBackAsItWas) {
  // "=A1" is written as "'=A1", so a text that already is "'=A1" needs a guard of its own, or the
  // two would be written alike and one would read back wrong. The tab has to survive, unlike a
  // line break.
  const std::vector<std::string> risky = {
      "=HYPERLINK(\"x\")", "+1", "-2", "@SUM(A1)", "\tx", "'=A1", "''@", "'twas", "plain"};
  for (const std::string& text : risky) {
    GameSummary game = knownGame();
    game.seed = text;
    game.wordList = text;
    game.category = text;
    game.ended = text;
    game.missedWords = {text, "CAT"};
    // The field made from these keys starts with "-", so the guard has to look at the finished
    // field and not only at free text.
    game.missedKeys = {{"-", 2}, {"=", 1}};
    const std::string line = historyLine(game);
    std::size_t start = 0;
    for (std::size_t i = 0; i <= line.size(); ++i) {
      // Splits at each comma, quoted or not, which works because none of the texts holds one.
      // Running i up to line.size() treats the end of the line as a separator too.
      if (i < line.size() && line[i] != ',' && line[i] != '\n') continue;
      std::string field = line.substr(start, i - start);
      // An opening quote is not part of the cell's value; the character after it decides whether
      // the cell is a formula.
      if (!field.empty() && field.front() == '"') field.erase(0, 1);
      EXPECT_TRUE(field.empty() || std::string("=+-@\t\r").find(field[0]) == std::string::npos)
          << "a field starts a formula: " << line;
      start = i + 1;
    }
    const HistoryReading read = readHistory(kHeaderLine + line);
    ASSERT_EQ(read.games.size(), 1u) << line;
    GameSummary expected = game;
    expected.seconds = 12.3;
    expected.typingWpm = 48.3;
    EXPECT_EQ(read.games[0], expected) << line;
  }
}

// A reader that shows a few games holds only the last of them.
TEST(HistoryFile, ReadingKeepsOnlyTheLastGamesAskedFor) {
  std::string history = kHeaderLine;
  for (int i = 0; i < 1000; ++i) {
    GameSummary game = knownGame();
    game.score = i;
    history += historyLine(game);
    // True for i = 0, 100, up to 900, which gives 10 torn lines among the 1000 games.
    if (i % 100 == 0) history += "torn,\n";
  }
  for (std::size_t kept :
       {std::size_t{0}, std::size_t{1}, std::size_t{5}, std::size_t{999}, std::size_t{5000}}) {
    const HistoryReading read = readHistory(history, kept);
    ASSERT_EQ(read.games.size(), std::min<std::size_t>(kept, 1000)) << kept;
    // Skipped lines are counted over the whole history, however few games are kept.
    EXPECT_EQ(read.skipped, 10) << kept;
    for (std::size_t i = 0; i < read.games.size(); ++i) {
      // Kept games stay in file order: with 5 kept, the scores run from 995 to 999.
      EXPECT_EQ(read.games[i].score, static_cast<std::int32_t>(1000 - read.games.size() + i));
    }
  }
}
