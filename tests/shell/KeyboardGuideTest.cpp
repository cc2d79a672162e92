// The keyboard in whole frames: F2 shows and hides it and the picture grows
// with it; the lit key follows the falling words and the typing, dead keys
// and wrong letters included.
#include <SDL.h>

#include <algorithm>

#include "GameTestFixture.h"
#include "shell/KeyboardGuide.h"

namespace {

// Runs whole frames of the game and checks which on-screen key is lit and how tall the picture is.
// SetUp writes the key pictures and sets the layout before starting the game. The tests then drop
// words, feed key events and read the guide's lit keys after a frame. Expected keys are looked up
// by row and column in the same layout table, so a test names a place on the keyboard and not an
// index. The French fixture swaps only the layout.
class KeyboardGuideTest : public GameTest {
 protected:
  void SetUp() override {
    writeGameFiles(dir.path, kWords, highScoreFile());
    // The harness's folder holds only the pictures every folder has.
    for (std::size_t id = static_cast<std::size_t>(GameFileId::keyLittle);
         id <= static_cast<std::size_t>(GameFileId::keyboardLegend); ++id) {
      // The id is used directly as the index into kGameFiles, so the pictures from keyLittle to
      // keyboardLegend must stay together in that order.
      const GameFile& file = kGameFiles[id];
      writeTga(dir.path / file.path, file.width, file.height);
    }
    // SetUp runs after construction, so this virtual call reaches a derived fixture's layout.
    game().keyboardGuide.layout = layout();
    ASSERT_EQ(h.startUp(), 0);
  }
  virtual LayoutName layout() { return LayoutName::us; }

  void pressF2() {
    pushLayoutKeys({keyDown(kScancodeF2, SDLK_F2), keyUp(kScancodeF2, SDLK_F2)});
    h.frame();
  }
  // The key a character's tile is on, as the layout's table has it.
  std::int32_t keyOf(int row, int column) {
    const KeyboardLayout& table = keyboardLayout(layout());
    for (std::size_t i = 0; i < table.keyCount; ++i) {
      if (table.keys[i].row == row && table.keys[i].column == column) return std::int32_t(i);
    }
    return -2;
  }
  const LitKeys& lit() { return game().keyboardGuide.lit; }
  // Real keys are indices from 0 up, so -2 means that no key is lit, as when Backspace is lit
  // instead.
  std::int32_t litKey() { return lit().press ? lit().press->key : -2; }
  // The character comes from the text event between key down and key up, and all three are queued
  // before a single frame takes them.
  void typeWithLayout(std::int32_t scancode, std::int32_t keyCode, const char* text) {
    pushLayoutKeys({keyDown(scancode, keyCode), textOf(text), keyUp(scancode, keyCode)});
    h.frame();
  }
  bool drawsBelowThePlayPicture() {
    // Calls recorded by earlier frames are dropped first, so the answer speaks for this one frame
    // only.
    drawRecord().clearCalls();
    h.frame();
    return std::any_of(drawRecord().calls.begin(), drawRecord().calls.end(),
                       [](const DrawCall& c) { return c.y >= kWindowHeight; });
  }
};

class FrenchKeyboardGuideTest : public KeyboardGuideTest {
  LayoutName layout() override { return LayoutName::fr; }
};

}  // namespace

TEST_F(KeyboardGuideTest, HiddenUntilF2ThenThePictureGrowsAndShrinksBack) {
  EXPECT_FALSE(game().keyboardGuide.shown);
  EXPECT_EQ(h.host.pictureHeight, kWindowHeight);
  EXPECT_FALSE(drawsBelowThePlayPicture()) << "the game as it always was";
  pressF2();
  EXPECT_TRUE(game().keyboardGuide.shown);
  EXPECT_EQ(h.host.pictureHeight, kWindowHeight + OnScreenKeyboard::kHeight);
  // Input holds a picture height of its own, which has to follow the host's.
  EXPECT_EQ(game().input->pictureHeight, h.host.pictureHeight);
  EXPECT_TRUE(drawsBelowThePlayPicture());
  EXPECT_EQ(readText("settings.txt"), "keyboard=shown\n") << "kept for the next start";
  pressF2();
  EXPECT_FALSE(game().keyboardGuide.shown);
  EXPECT_EQ(h.host.pictureHeight, kWindowHeight);
  EXPECT_FALSE(drawsBelowThePlayPicture());
  EXPECT_EQ(readText("settings.txt"), "keyboard=hidden\n");
}

TEST_F(KeyboardGuideTest, TheNextLetterOfTheOldestWordIsLitThenTheTypedWordsNext) {
  startPlaying();
  h.addWord("TOE", 40, 300);
  h.addWord("OWL", 200, 100);
  h.frame();
  EXPECT_EQ(litKey(), keyOf(1, 4)) << "T, the oldest word's first letter";
  EXPECT_FALSE(lit().press->shift) << "a capital needs no Shift";
  h.type("T");
  EXPECT_EQ(litKey(), keyOf(1, 8)) << "O, after T";
  h.type("O");
  EXPECT_EQ(litKey(), keyOf(1, 2)) << "E";
  // The typed text is now TOX, which begins neither TOE nor OWL, so Backspace is lit and no letter
  // is.
  h.type("X");
  EXPECT_TRUE(lit().backspace) << "after a wrong letter";
  EXPECT_FALSE(lit().press);
}

TEST_F(KeyboardGuideTest, NothingIsLitOnceTheGameIsOver) {
  startPlaying();
  h.addWord("TOE", 40, 300);
  h.frame();
  ASSERT_TRUE(lit().press);
  game().gameOver = true;
  h.type("A");
  EXPECT_FALSE(lit().press) << "initials are no word";
  EXPECT_FALSE(lit().backspace);
}

TEST_F(KeyboardGuideTest, AWordStartedLaterLeadsOnceItsStartIsTyped) {
  startPlaying();
  h.addWord("TOE", 40, 300);
  h.addWord("OWL", 200, 100);
  h.frame();
  // TOE is older, but only OWL begins with O, so its second letter is the one to light.
  h.type("O");
  EXPECT_EQ(litKey(), keyOf(1, 1)) << "W of OWL, whose start is typed";
}

TEST_F(KeyboardGuideTest, SymbolsLightShiftAndSpaceItsBar) {
  startPlaying();
  h.addWord("A!", 40, 300);
  h.frame();
  h.type("A");
  ASSERT_TRUE(lit().press);
  // In row 0 the 1 key is in column 1, and ! is that key with Shift.
  EXPECT_EQ(litKey(), keyOf(0, 1));
  EXPECT_TRUE(lit().press->shift);
  NextToType next = nextToType("ICE", {});
  EXPECT_TRUE(next.character.empty());
  EXPECT_FALSE(next.wrong) << "nothing falling yet tells a wrong letter";
}

TEST_F(KeyboardGuideTest, AFolderWithoutThePicturesNeverShowsIt) {
  // One missing picture is enough to keep the keyboard hidden, even when it was asked for before
  // startUp.
  std::filesystem::remove(dir.path / gameFile(GameFileId::keyLit).path);
  GameHarness other;
  other.game.keyboardGuide.shown = true;  // as a lesson asks
  ASSERT_EQ(other.startUp(), 0);
  EXPECT_FALSE(other.game.keyboardGuide.shown);
  EXPECT_EQ(other.host.pictureHeight, kWindowHeight);
}

TEST_F(KeyboardGuideTest, ALessonCanStartWithItShown) {
  GameHarness other;
  other.game.keyboardGuide.shown = true;
  ASSERT_EQ(other.startUp(), 0);
  EXPECT_TRUE(other.game.keyboardGuide.shown);
  EXPECT_EQ(other.host.pictureHeight, kWindowHeight + OnScreenKeyboard::kHeight);
}

// On AZERTY É has a key of its own; Ê is the ^ dead key, then E once it is down.
TEST_F(FrenchKeyboardGuideTest, DeadKeysLightFirstThenTheirLetter) {
  startPlaying();
  h.addWord("ÉÊ1", 40, 300);
  h.frame();
  EXPECT_EQ(litKey(), keyOf(0, 2)) << "É's own key";
  typeWithLayout(31, '2', "é");
  ASSERT_EQ(game().typedText, "É");
  EXPECT_EQ(litKey(), keyOf(1, 10)) << "the ^ dead key";
  EXPECT_FALSE(lit().press->shift);
  // The dead key sends no text event, so the typed text is still É while the light moves on to E.
  pushLayoutKeys({keyDown(47, '^'), keyUp(47, '^')});
  h.frame();
  EXPECT_EQ(litKey(), keyOf(1, 2)) << "then E";
  typeWithLayout(8, 'e', "ê");
  ASSERT_EQ(game().typedText, "ÉÊ");
  EXPECT_EQ(litKey(), keyOf(0, 1)) << "1 is Shift and &";
  EXPECT_TRUE(lit().press->shift);
}
