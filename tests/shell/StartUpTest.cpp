/*
 * Starts the game on a scratch set of files and checks what start-up reports and the state it
 * leaves. Each test writes a complete set first, then removes or replaces what it is about, and
 * only then calls startUp, so a difference in the result can come only from that change. Console
 * output is captured around startUp and compared whole, so an extra message fails as surely as a
 * missing one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "GameHarness.h"

namespace fs = std::filesystem;

namespace {
// The smallest useful list, one heading and one word, for tests in which the words themselves
// don't matter.
constexpr const char* kWords = "#ANIMALS\nCAT\n";
}

TEST(StartUp, MissingOrUnreadableDataFilesStopWithTheirMessage) {
  struct Case {
    const char* name;
    void (*breakFiles)(const fs::path&);
    const char* message;
  } cases[] = {
      {"no words", [](const fs::path& d) { fs::remove(d / "words.txt"); },
       "Error opening word file words.txt "},
      {"words is a folder",
       [](const fs::path& d) {
         // The file has to go first, because create_directory cannot take a name that a file still
         // holds. The path then exists but cannot be read as a file.
         fs::remove(d / "words.txt");
         fs::create_directory(d / "words.txt");
       },
       "Error opening word file words.txt "},
      {"no high score", [](const fs::path& d) { fs::remove(d / "high.txt"); },
       "Error opening high score file high.txt "},
      {"high score is a folder",
       [](const fs::path& d) {
         fs::remove(d / "high.txt");
         fs::create_directory(d / "high.txt");
       },
       "Error opening high score file high.txt "},
  };
  for (const Case& c : cases) {
    // Directory and harness are made anew for each case, so one broken file never carries over
    // into the next.
    ScratchDir dir("startup");
    writeGameFiles(dir.path, kWords, "0\n");
    c.breakFiles(dir.path);
    GameHarness h;
    testing::internal::CaptureStdout();
    EXPECT_EQ(h.startUp(), 1) << c.name;
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.message) << c.name;
  }
}

TEST(StartUp, MissingSoundsAreReportedAndTheGameRunsSilently) {
  ScratchDir dir("sounds");
  writeGameFiles(dir.path, kWords, "0\n");
  // The background music lies in this folder too, so it is gone as well; no line is expected for
  // it, and nothing may appear in played.
  fs::remove_all(dir.path / "sounds");
  GameHarness h;
  testing::internal::CaptureStdout();
  ASSERT_EQ(h.startUp(), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Could not load sound sounds/score_sound.wav\n"
            "Could not load sound sounds/explode.wav\n"
            "Could not load sound sounds/lost_points.wav\n"
            "Could not load sound sounds/option_select.wav\n");
  h.tapHeld(kScancodeRight);
  h.addWord("CAT", 50, 10);
  // Set directly instead of through key events, so the match can happen in the single frame below.
  h.game.typedText = "CAT";
  EXPECT_TRUE(h.frame());
  EXPECT_EQ(h.game.gameState.score, 3) << "the word still scores without its sounds";
  EXPECT_TRUE(h.played.empty());
}

TEST(StartUp, AStatusOrOverlayGroupTakesTheSizeOfItsLastImageThatLoaded) {
  ScratchDir dir("sizes");
  writeGameFiles(dir.path, kWords, "0\n");
  // The other pictures are 4 x 4, so these odd sizes show which image a group took its size from:
  // paused.tga for the status group, as the start image is gone, and begin.tga over get_ready.tga
  // for the overlays.
  writeTga(dir.path / "images/paused.tga", 14, 15);
  fs::remove(dir.path / "images/startImg.tga");
  writeTga(dir.path / "images/get_ready.tga", 30, 31);
  writeTga(dir.path / "images/begin.tga", 32, 33);
  GameHarness h;
  testing::internal::CaptureStderr();
  ASSERT_EQ(h.startUp(), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "File: images/startImg.tga -- Could not open for reading.\n");
  EXPECT_EQ(h.game.statusWidth, 14);
  EXPECT_EQ(h.game.statusHeight, 15);
  EXPECT_EQ(h.game.overlayWidth, 32);
  EXPECT_EQ(h.game.overlayHeight, 33);
  EXPECT_EQ(h.game.startImage, 0u);
  // Empties the record so that entry 0 below is the first rectangle of this frame.
  drawRecord().clearCalls();
  h.frame();
  // The missing start image is drawn as plain white at the paused image's size.
  EXPECT_EQ(drawRecord().calls.at(0), (DrawCall{0, 520, 340, 14, 15}));
}

TEST(StartUp, StateComesFromTheFilesAndTheMusicStartsLast) {
  ScratchDir dir("state");
  writeGameFiles(dir.path, kWords, "1250\nABC");
  GameHarness h;
  ASSERT_EQ(h.startUp(), 0);
  const GameState& s = h.game.gameState;
  EXPECT_EQ(h.game.loadedHighScore, 1250);
  EXPECT_EQ(s.highScore, 1250);
  EXPECT_EQ(s.initials, "ABC");
  EXPECT_EQ(s.category, "default");
  EXPECT_TRUE(s.musicOn);
  EXPECT_EQ(s.score, 0);
  EXPECT_TRUE(h.game.paused);
  EXPECT_TRUE(h.game.onStartScreen);
  EXPECT_EQ(h.game.fallingWords.capacity(), kMaxWords);
  EXPECT_EQ(h.game.hitAnimationData.frames.size(), 12u);
  EXPECT_EQ(h.game.textureTable.size(), 53u);
  // Compares the whole list, so the music must also be the only sound that start-up plays.
  ASSERT_EQ(h.played, std::vector<std::string>{"sounds/background_music.mp3"});
  // 1000 is the fake clock's first reading, which startUp does not advance. Until the timer is
  // stepped, the field holds that tick in ms.
  EXPECT_EQ(h.game.spawnTimer.currentSecond, 1000)
      << "the spawn timer starts from the tick reading";
}

// A Ctrl-Z byte (0x1A) ends a text-mode read on Windows, which would lose every
// word after it; the game reads its files as bytes, so every word still plays.
TEST(StartUp, EveryWordAfterACtrlZBytePlays) {
  ScratchDir dir("ctrl-z");
  const std::vector<std::pair<std::string, std::string>> afterIt = {
      {"places", "PARIS"}, {"things", "LAMP"}, {"transportation", "BUS"},
      {"music", "DRUM"},   {"anime", "MECHA"},
  };
  // The escape in DO\x1AG ends before the G, which is no hex digit, so the byte sits in the middle
  // of a word. Counting headings, the list has 13 lines.
  writeGameFiles(dir.path,
                 "#ANIMALS\nCAT\nDO\x1AG\n#PLACES\nPARIS\n#THINGS\nLAMP\n#TRANSPORTATION\nBUS\n"
                 "#MUSIC\nDRUM\n#ANIME\nMECHA\n",
                 "0\n");
  GameHarness h;
  ASSERT_EQ(h.startUp(), 0);
  EXPECT_EQ(h.game.wordList.lineCount, 13);
  h.tapHeld(kScancodeRight);
  for (const auto& [category, word] : afterIt) {
    h.game.gameState.category = category;
    const int before = h.game.gameState.wordCount;
    // 1000 frames of 16 ms are 16 s, about three spawn beats, so a category that yields no word
    // fails the test instead of hanging it.
    for (int frame = 0; frame < 1000 && h.game.gameState.wordCount == before; ++frame) h.frame();
    ASSERT_NE(h.game.gameState.wordCount, before) << "no word spawned from " << category;
    EXPECT_EQ(h.game.fallingWords.back().word, word) << category;
    // Keeps words of earlier categories from piling up; wordCount is a separate number, read again
    // each round.
    h.game.fallingWords.clear();
  }
}
