// What a game's typing is counted as, with the real game driven frame by
// frame: keys, words placed by hand and the clock.
#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "GameTestFixture.h"
#include "data/HistoryFile.h"

namespace {

constexpr std::int32_t kScanE = 8;

class PlayStatsTest : public GameTest {
 protected:
  const PlayStats& stats() { return game().playStats; }

  // The games history.csv holds, as the game's own reader reads them.
  HistoryReading history() {
    std::ifstream in(dir.path / "history.csv", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return readHistory(bytes.str());
  }

  // A key whose layout typed `text` (an accented letter), in one frame.
  void typeText(const char* text) {
    pushLayoutKeys({keyDown(kScanE, 'e'), textOf(text), keyUp(kScanE, 'e')});
    h.frame();
  }

  // The pile reaches the top: game over in the next frame.
  void pileUpToTheTop() {
    TextBlock& top = h.addWord("PILE", 300, 60);
    top.moving = false;
    h.frame();
  }
};

struct KeystrokeCase {
  const char* name;
  std::vector<const char*> words;  // placed falling, oldest first
  const char* keys;                // released one a frame; '\b' is Backspace
  std::int64_t keystrokes, right;
  const char* missed;  // "A:1 B:2" in the order first missed
  std::int64_t charactersRight;
  std::int32_t wordsTyped;
};

std::string missedOf(const PlayStats& stats) {
  std::string out;
  for (const auto& [key, count] : stats.missedKeys) {
    if (!out.empty()) out += " ";
    out += key + ":" + std::to_string(count);
  }
  return out;
}

}  // namespace

// Right keystrokes leave the typed text the start of a falling word; a wrong
// one misses the character the oldest word it could be was waiting for.
TEST_F(PlayStatsTest, KeystrokesCountRightWrongAndTheCharacterDue) {
  const KeystrokeCase cases[] = {
      {"a word typed clean", {"TOE"}, "toe", 3, 3, "", 3, 1},
      {"one slip, corrected with Backspace", {"TOE"}, "tx\boe", 4, 3, "O:1", 3, 1},
      {"Backspace and Return are no keystrokes", {"TOE"}, "t\b\b\rtoe", 4, 4, "", 3, 1},
      {"the due character comes from the oldest word the text could be", {"DOG", "DUNE"},
       "dz\bune", 5, 4, "O:1", 4, 1},
      {"a text no word starts misses nothing more", {"TOE"}, "qq\b\btoe", 5, 3, "T:1", 3, 1},
      {"VORTLE: its keys are wrong and its victim is not typed", {"DOG"}, "vortle", 6, 0, "D:1",
       0, 0},
      {"an entry of two words: the space counts", {"SEA LION"}, "sea lion", 8, 8, "", 8, 1},
      {"the same miss twice", {"TOE", "TAR"}, "tx\bx\boe", 5, 3, "O:2", 3, 1},
  };
  for (const KeystrokeCase& c : cases) {
    startPlaying();
    game().typedText.clear();
    game().fallingWords.clear();
    float y = 10;
    for (const char* word : c.words) h.addWord(word, 40, y += 30);
    h.type(c.keys);
    h.frame();
    EXPECT_EQ(stats().keystrokes, c.keystrokes) << c.name;
    EXPECT_EQ(stats().rightKeystrokes, c.right) << c.name;
    EXPECT_EQ(missedOf(stats()), c.missed) << c.name;
    EXPECT_EQ(stats().charactersRight, c.charactersRight) << c.name;
    EXPECT_EQ(stats().wordsTyped, c.wordsTyped) << c.name;
  }
}

TEST_F(PlayStatsTest, AccentedLettersAreOneCharacterAndOneKeystrokeEach) {
  startPlaying();
  h.addWord("\xC3\x89T\xC3\x89", 40, 40);  // ÉTÉ
  typeText("\xC3\xA9");
  typeText("x");  // T was due
  pushKeyRelease('\b');
  h.frame();
  h.type("t");
  typeText("\xC3\xA9");
  h.frame();
  EXPECT_EQ(stats().keystrokes, 4);
  EXPECT_EQ(stats().rightKeystrokes, 3);
  EXPECT_EQ(missedOf(stats()), "T:1");
  EXPECT_EQ(stats().charactersRight, 3) << "three characters, five bytes";

  game().fallingWords.clear();
  h.addWord("\xC3\x89T\xC3\x89", 40, 40);
  h.type("e");
  EXPECT_EQ(missedOf(stats()), "T:1 \xC3\x89:1") << "E typed where É was due";
}

// Play time is the counted seconds of frames that updated the game: not
// paused, the Help page not over the words; speed is per minute of it.
TEST_F(PlayStatsTest, PlayTimeLeavesOutThePauseAndHelpAndGivesTheSpeed) {
  startPlaying();
  const double startedAt = stats().playSeconds;
  h.runFor(2000);
  h.tapHeld(kScancodeLeft);
  ASSERT_TRUE(game().paused);
  h.runFor(3000);
  h.tapHeld(kScancodeLeft);
  ASSERT_FALSE(game().paused);
  h.runFor(1000);
  game().gameState.helpOpen = true;
  h.runFor(4000);
  game().gameState.helpOpen = false;
  h.runFor(1000);
  // Frames of 16 ms: 4 s of play, give or take the frames of the two taps.
  EXPECT_NEAR(stats().playSeconds - startedAt, 4.0, 0.05);

  game().fallingWords.clear();
  h.addWord("SEA LION", 40, 40);
  const double before = stats().playSeconds;
  h.type("sea lion");
  h.frame();
  const double seconds = stats().playSeconds;
  EXPECT_NEAR(seconds - before, 9 * 0.016, 0.001);
  EXPECT_DOUBLE_EQ(stats().wordsPerMinute(), 8.0 / 5.0 / (seconds / 60.0));
}

// Landed words are the missed words; after game over nothing counts, and
// the game's line is in history.csv.
TEST_F(PlayStatsTest, GameOverEndsTheCountAndWritesTheGamesLine) {
  startPlaying();
  game().fallingWords.clear();
  h.addWord("TOE", 40, 40);
  h.type("toe");
  h.addWord("DOG", 40, 470);  // lands on the floor within a frame or two
  h.runFor(200);
  EXPECT_EQ(stats().missedWords, std::vector<std::string>{"DOG"});
  EXPECT_EQ(stats().wordsLanded, 1);
  pileUpToTheTop();
  h.frame();
  ASSERT_TRUE(game().gameOver);
  EXPECT_FALSE(stats().counting);
  h.addWord("BAT", 40, 40);
  h.type("bat");
  EXPECT_EQ(stats().keystrokes, 3) << "keys after game over belong to no game";

  const HistoryReading read = history();
  ASSERT_EQ(read.games.size(), 1u);
  const GameSummary& line = read.games[0];
  EXPECT_EQ(line.score, 3);
  EXPECT_EQ(line.wordsTyped, 1);
  EXPECT_EQ(line.wordsLanded, 1) << "the pile's word was placed landed";
  EXPECT_EQ(line.characters, 3);
  EXPECT_DOUBLE_EQ(line.accuracy, 100.0);
  EXPECT_EQ(line.pace, "normal");
  EXPECT_EQ(line.category, "default");
  EXPECT_EQ(line.wordList, "words.txt");
  EXPECT_EQ(line.missedWords, std::vector<std::string>{"DOG"});
  EXPECT_EQ(line.ended.size(), std::string("2027-01-02T09:15:03+01:00").size());
}

// Each way a game ends gives its line; a game with nothing typed gives none.
TEST_F(PlayStatsTest, RightEscapeAndGameOverEachEndAGame) {
  h.tapHeld(kScancodeLeft);  // the first Left on the start screen starts one
  EXPECT_TRUE(stats().counting);
  h.type("ab");
  startPlaying();  // Right: that game ends, another starts
  EXPECT_EQ(history().games.size(), 1u);
  startPlaying();  // nothing typed in the one Right ended
  EXPECT_EQ(history().games.size(), 1u);
  h.type("cd");
  pileUpToTheTop();
  EXPECT_EQ(history().games.size(), 2u);
  startPlaying();
  h.type("ef");
  h.host.keys[kScancodeEscape] = 1;
  EXPECT_FALSE(h.frame());
  const HistoryReading read = history();
  ASSERT_EQ(read.games.size(), 3u);
  EXPECT_EQ(read.skipped, 0);
  for (const GameSummary& g : read.games) EXPECT_EQ(g.wordsTyped, 0);
}
