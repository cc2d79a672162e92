// The typing speed: the keys' own time within each word typed right, on the
// game's clock, from a table of key times and from a typist at several frame
// rates.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "SimulatedTypist.h"

namespace {

// One key, pressed and released in a frame of its own, `afterMs` of the
// clock after the one before.
struct TimedKey {
  char key;  // '\b' Backspace, '\r' Return
  std::uint32_t afterMs;
};

class TypingSpeedTest : public GameTest {
 protected:
  // Each key is seen in the frame afterMs after the one before.
  void typeAt(const std::vector<TimedKey>& keys) {
    for (const TimedKey& k : keys) {
      pushKeyRelease(k.key == '\b' || k.key == '\r' ? k.key : std::tolower(k.key));
      h.frame(k.afterMs);
    }
  }
};

}  // namespace

TEST_F(TypingSpeedTest, TheKeysOwnTimeWithinEachWordTypedRight) {
  struct Case {
    const char* name;
    std::vector<const char*> words;  // placed falling
    std::vector<TimedKey> keys;
    double typingWpm;
  } cases[] = {
      // 400 ms from C to T, times 3 / 2: 3 characters in 0.6 s.
      {"one word", {"CAT"}, {{'c', 0}, {'a', 200}, {'t', 200}}, 3 / 5.0 / (0.6 / 60)},
      {"the wait before the first key is no typing time",
       {"CAT"},
       {{'c', 4000}, {'a', 200}, {'t', 200}},
       3 / 5.0 / (0.6 / 60)},
      {"a slip and its Backspace take their time",
       {"CAT"},
       {{'c', 0}, {'x', 200}, {'\b', 200}, {'a', 200}, {'t', 200}},
       3 / 5.0 / (1.2 / 60)},
      {"two words, a long gap between them",
       {"CAT", "DOG"},
       {{'c', 0}, {'a', 200}, {'t', 200}, {'d', 9000}, {'o', 100}, {'g', 100}},
       6 / 5.0 / (0.9 / 60)},
      {"a word of one character is left out",
       {"A", "CAT"},
       {{'a', 0}, {'c', 3000}, {'a', 200}, {'t', 200}},
       3 / 5.0 / (0.6 / 60)},
      {"after Return the word starts again",
       {"CAT"},
       {{'c', 0}, {'a', 2000}, {'\r', 100}, {'c', 3000}, {'a', 100}, {'t', 100}},
       3 / 5.0 / (0.3 / 60)},
      {"VORTLE is no word typed",
       {"DOG"},
       {{'v', 0}, {'o', 100}, {'r', 100}, {'t', 100}, {'l', 100}, {'e', 100}},
       0.0},
      {"a word that landed counts nothing", {}, {{'c', 0}, {'a', 100}}, 0.0},
  };
  for (const Case& c : cases) {
    startPlaying();
    game().typedText.clear();
    game().fallingWords.clear();
    float x = 20;
    for (const char* word : c.words) {
      h.addWord(word, x, 40);
      x += 120;
    }
    typeAt(c.keys);
    const PlayStats& stats = game().playStats;
    EXPECT_NEAR(stats.typingWordsPerMinute(), c.typingWpm, 1e-6) << c.name;
  }
}

TEST_F(TypingSpeedTest, TheGamesLineHoldsItAsTyping_wpm) {
  startPlaying();
  game().fallingWords.clear();
  h.addWord("TOE", 40, 40);
  typeAt({{'t', 0}, {'o', 300}, {'e', 300}});
  h.host.keys[kScancodeEscape] = 1;
  EXPECT_FALSE(h.frame());
  const std::string text = readText(dir.path / "history.csv");
  EXPECT_EQ(text.substr(0, text.find('\n')), kHistoryHeader);
  // 3 characters in 0.9 s: 40 a minute.
  EXPECT_EQ(text.substr(text.rfind(',') + 1), "40.0\n");
}

// A typist who never slips, a key every 0.12 s of the game's clock: 100 WPM,
// whatever the frame rate, where the speed over the whole play time tells a
// fast typist they are slow.
TEST(TypingSpeed, AHundredWordsAMinuteTypistIsShownAHundredAtEveryFrameRate) {
  for (const std::uint32_t frameMs : {8u, 10u, 20u, 24u, 40u, 60u}) {
    const TypistGame game = playWithTypist(PaceKind::normal, 100, 120, "", 1, frameMs, 0.0);
    ASSERT_GT(game.typed, 10) << frameMs << " ms frames";
    EXPECT_NEAR(game.typingWpm, 100.0, 0.5) << frameMs << " ms frames";
    EXPECT_LT(game.wpm, 50.0) << frameMs << " ms frames: the speed over the play time";
  }
}

// One slip in twenty, each put right with Backspace: the slips' keys take
// their time, and the speed stays near the typist's.
TEST(TypingSpeed, ATypistWhoSlipsIsShownNearlyTheirSpeed) {
  const TypistGame game = playWithTypist(PaceKind::normal, 100, 120, "", 1, 20, 0.05);
  EXPECT_GE(game.typingWpm, 80.0);
  EXPECT_LE(game.typingWpm, 100.5);
}

// A history an older version wrote is rewritten on the game's first append
// with the columns it lacks, empty, before the game's line goes on.
TEST_F(TypingSpeedTest, AnOlderHistoryIsRewrittenWithTheTypingSpeedColumn) {
  GameSummary old;
  old.ended = "2027-01-01T10:00:00+00:00";
  old.seed = "Class 7B";
  struct Case {
    const char* what;
    std::string header;
    std::string line;
    std::string rewritten;  // the old game's line after the append
  } cases[] = {
      {"before the typing speed", kHistoryHeaderBeforeTypingSpeed,
       historyLineBeforeTypingSpeed(old),
       historyLineBeforeTypingSpeed(old).substr(0, historyLineBeforeTypingSpeed(old).size() - 1) +
           ",\n"},
      {"before the seed", kHistoryHeaderBeforeSeed, historyLineBeforeSeed(old),
       historyLineBeforeSeed(old).substr(0, historyLineBeforeSeed(old).size() - 1) + ",,\n"},
  };
  for (const Case& c : cases) {
    writeText(dir.path / "history.csv", c.header + "\n" + c.line);
    startPlaying();
    game().fallingWords.clear();
    h.addWord("TOE", 40, 40);
    typeAt({{'t', 0}, {'o', 300}, {'e', 300}});
    startPlaying();  // Right ends that game
    const std::string text = readText(dir.path / "history.csv");
    const std::size_t firstEnd = text.find('\n') + 1;
    const std::size_t secondEnd = text.find('\n', firstEnd) + 1;
    EXPECT_EQ(text.substr(0, firstEnd), std::string(kHistoryHeader) + "\n") << c.what;
    EXPECT_EQ(text.substr(firstEnd, secondEnd - firstEnd), c.rewritten) << c.what;
    const HistoryReading read = readHistory(text);
    EXPECT_EQ(read.skipped, 0) << c.what;
    ASSERT_EQ(read.games.size(), 2u) << c.what;
    EXPECT_DOUBLE_EQ(read.games[1].typingWpm, 40.0) << c.what;
  }
}
