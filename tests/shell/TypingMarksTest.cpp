/*
 * Checks how far each falling word lights up as the player types, and from which character the
 * typed line counts as wrong. The table calls litLetterCount and wrongPartStart directly on blocks
 * made by wordsOf. The GameTest cases run whole frames instead and read the outcome from each
 * word's litLetters and the input line's wrongFrom. They empty fallingWords right after
 * startPlaying, so that the words placed by hand are the ones matched.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "shell/TypingMarks.h"

namespace {

constexpr std::size_t kNone = std::string::npos;

struct WordAt {
  const char* text;
  bool landed = false;
};

// The blocks keep the order of the list, so that lit[i] in a case belongs to the i-th word. A
// landed word differs from a falling one here only by its moving flag.
std::vector<TextBlock> wordsOf(const std::vector<WordAt>& words) {
  std::vector<TextBlock> blocks;
  for (const WordAt& w : words) {
    blocks.emplace_back(TextureTable{}, 40, w.text);
    blocks.back().moving = !w.landed;
  }
  return blocks;
}

}  // namespace

// A word lights only if the whole typed text is its start, so SKATW lights nothing. The wrong part
// begins after the longest start shared with any falling word or VORTLE: CARX shares three letters
// with CART and two with CAT, which gives 3, and VOX shares VO with VORTLE, which gives 2.
TEST(TypingMarks, WhichWordsLightAndHowFarAndWhereTheWrongPartBegins) {
  struct Case {
    const char* name;
    std::vector<WordAt> words;
    const char* typed;
    std::vector<std::size_t> lit;  // per word
    // Counted in characters, not bytes: ÉTE against ÉTÉ goes wrong at 2, though É takes two bytes
    // in UTF-8.
    std::size_t wrongFrom;
  } cases[] = {
      {"nothing typed", {{"SKATEBOARD"}}, "", {0}, kNone},
      {"one word, its start", {{"SKATEBOARD"}}, "SKAT", {4}, kNone},
      {"one word, whole", {{"CAT"}}, "CAT", {3}, kNone},
      {"a wrong fifth letter", {{"SKATEBOARD"}}, "SKATW", {0}, 4},
      {"wrong from the first", {{"SKATEBOARD"}}, "X", {0}, 0},
      {"right again after Backspace", {{"SKATEBOARD"}}, "SKATE", {5}, kNone},
      {"a letter after the wrong one stays wrong", {{"CAT"}}, "CXT", {0}, 1},
      {"two words sharing a start", {{"CAT"}, {"CAR"}, {"DOG"}}, "CA", {2, 2, 0}, kNone},
      {"the longer of two shared starts", {{"CAT"}, {"CAR"}}, "CAR", {0, 3}, kNone},
      {"wrong after the longest shared start", {{"CART"}, {"CAT"}}, "CARX", {0, 0}, 3},
      {"VORTLE is never wrong", {{"CAT"}}, "VORT", {0}, kNone},
      {"VORTLE lights no word", {{"VOTE"}}, "VOR", {0}, kNone},
      {"VORTLE's start, then wrong", {{"CAT"}}, "VOX", {0}, 2},
      {"a landed word never lights", {{"CAT", true}}, "CA", {0}, 0},
      {"a landed and a falling word", {{"CAT", true}, {"CAB"}}, "CA", {0, 2}, kNone},
      {"accented letters count as one each", {{"ÉCOLE"}}, "ÉCO", {3}, kNone},
      {"an accent is a letter of its own", {{"ÉCOLE"}}, "ECO", {0}, 0},
      {"wrong after an accented letter", {{"ÉTÉ"}}, "ÉTE", {0}, 2},
      {"a word's other accent", {{"ÉTÉ"}}, "ÉTÈ", {0}, 2},
      {"longer than any word", {{"CAT"}}, "CATS", {0}, 3},
      {"no word at all", {}, "A", {}, 0},
  };
  for (const Case& c : cases) {
    std::vector<TextBlock> words = wordsOf(c.words);
    // Guards the c.lit[i] below against reading past the end when a case lists too few counts.
    ASSERT_EQ(words.size(), c.lit.size()) << c.name;
    for (std::size_t i = 0; i < words.size(); ++i) {
      EXPECT_EQ(litLetterCount(c.typed, words[i]), c.lit[i]) << c.name << ", word " << i;
    }
    EXPECT_EQ(wrongPartStart(c.typed, words), c.wrongFrom) << c.name;
  }
}

TEST(TypingMarks, ADestroyedWordNeitherLightsNorCounts) {
  std::vector<TextBlock> words = wordsOf({{"CAT"}});
  // The word is still moving, so isDead alone must rule it out. With no other word to share a
  // start with, CA is wrong from 0.
  words[0].isDead = true;
  EXPECT_EQ(litLetterCount("CA", words[0]), 0u);
  EXPECT_EQ(wrongPartStart("CA", words), 0u);
}

// The game's own frames: keys typed light the word, a wrong one marks the
// line, Backspace and Return put it right, and the marks follow the line.
TEST_F(GameTest, TypedKeysLightTheFallingWordAndMarkTheWrongPartOfTheLine) {
  startPlaying();
  game().fallingWords.clear();
  h.addWord("SKATEBOARD", 40, 100);
  h.addWord("SKI", 300, 100);
  h.type("SKA");
  EXPECT_EQ(game().fallingWords[0].litLetters, 3);
  EXPECT_EQ(game().fallingWords[1].litLetters, 0) << "SKA is not the start of SKI";
  EXPECT_EQ(game().inputLine->wrongFrom, InputLine::kAllRight);
  h.type("TW");
  EXPECT_EQ(game().fallingWords[0].litLetters, 0);
  EXPECT_EQ(game().inputLine->wrongFrom, 4u) << "from the W that made it wrong";
  h.type("X");
  EXPECT_EQ(game().inputLine->wrongFrom, 4u) << "the letters before it stay as they are";
  // Two Backspaces take off the X and then the W, which leaves SKAT: four letters lit and no wrong
  // part.
  pushKeyRelease('\b');
  h.frame();
  pushKeyRelease('\b');
  h.frame();
  EXPECT_EQ(game().inputLine->wrongFrom, InputLine::kAllRight);
  EXPECT_EQ(game().fallingWords[0].litLetters, 4);
  h.type("Q");
  EXPECT_EQ(game().inputLine->wrongFrom, 4u);
  pushKeyRelease('\r');
  h.frame();
  EXPECT_EQ(game().inputLine->wrongFrom, InputLine::kAllRight) << "Return clears it";
  EXPECT_EQ(game().fallingWords[0].litLetters, 0);
}

// The frame in which a typed word explodes still shows its text in the line:
// right to its end, never marked wrong for the word being gone.
TEST_F(GameTest, AWordTypedWholeIsNeverMarkedWrong) {
  startPlaying();
  game().fallingWords.clear();
  h.addWord("LAMP", 40, 100);
  h.type("lam");
  pushKeyRelease('p');
  h.frame();
  // Without this the mark check below would also pass for a LAMP that was still falling.
  ASSERT_EQ(game().gameState.correctCount, 1) << "LAMP was typed away in this frame";
  EXPECT_EQ(game().inputLine->text, "LAMP") << "the line shows the word for this frame";
  EXPECT_EQ(game().inputLine->wrongFrom, InputLine::kAllRight);
  h.type("vortle");
  EXPECT_EQ(game().inputLine->wrongFrom, InputLine::kAllRight) << "VORTLE with nothing falling";
}

TEST_F(GameTest, WhilePausedTheMarksHoldWithTheLine) {
  startPlaying();
  game().fallingWords.clear();
  h.addWord("LAMP", 40, 100);
  h.type("LA");
  // Typing goes on during a pause, but the line stays at LA. Marks worked out from LAX would light
  // nothing and start the wrong part at 2.
  h.tapHeld(kScancodeLeft);  // paused
  h.type("X");
  EXPECT_EQ(game().inputLine->text, "LA");
  EXPECT_EQ(game().fallingWords[0].litLetters, 2);
  EXPECT_EQ(game().inputLine->wrongFrom, InputLine::kAllRight);
}

TEST_F(GameTest, AWordLitWhileFallingGoesDarkWhenItLands) {
  startPlaying();
  game().fallingWords.clear();
  h.addWord("LAMP", 40, 474);
  h.type("LA");
  // The limit of 30 frames keeps the test from hanging if the word never lands; the assertion
  // after it then reports that.
  for (int i = 0; i < 30 && game().fallingWords[0].moving; ++i) h.frame();
  ASSERT_FALSE(game().fallingWords[0].moving);
  EXPECT_EQ(game().fallingWords[0].litLetters, 0);
  EXPECT_EQ(game().inputLine->wrongFrom, 0u) << "LA is now the start of no falling word";
}
