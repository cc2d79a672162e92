/*
 * Plays the game one frame at a time through the fixture and checks how its screens, pauses,
 * endings and high score file behave. A test sets the scene by placing words, holding keys,
 * queueing events or writing state directly, runs frames, then looks at the game's state, the
 * recorded draw calls and high.txt. Draw calls pile up until clearCalls, so a test clears them
 * before the frame it wants to look at. A frame returns false once the game is to end.
 * HighScoreTest adds a way to finish a game with a chosen score, and WhyItStoppedTest starts the
 * game with two more pictures in its folder.
 */
#include <SDL.h>
#include <sys/stat.h>

#include <filesystem>

#include "GameTestFixture.h"

namespace fs = std::filesystem;

namespace {
// Searches everything drawn since the last clearCalls for an exact match of texture and position.
// Neither the order nor the number of matches counts, so a false result speaks only for the frames
// since that clear.
bool drew(TextureId texture, std::int32_t x, std::int32_t y) {
  for (const DrawCall& c : drawRecord().calls) {
    if (c.texture == texture && c.x == x && c.y == y) return true;
  }
  return false;
}
// Tells a file left alone from one replaced by a new file of the same text, which comparing
// contents cannot do. A path that cannot be read gives 0, so two missing files compare equal.
ino_t inodeOf(const char* path) {
  // The word struct is needed here: the function stat has the same name and would hide the type.
  struct stat st {};
  return ::stat(path, &st) == 0 ? st.st_ino : 0;
}
}  // namespace

TEST_F(GameTest, EachScreenShowsItsStatusImageAndOverlays) {
  Game& g = game();
  // Clearing before the frame makes the checks that follow speak of this one frame, which the
  // EXPECT_FALSE lines depend on.
  auto frameDrawing = [&] {
    drawRecord().clearCalls();
    h.frame();
  };
  frameDrawing();
  EXPECT_TRUE(drew(g.startImage, 520, 340));
  EXPECT_TRUE(drew(g.beginImage, 60, 200));
  EXPECT_FALSE(drew(g.getReadyImage, 60, 200));

  h.tapHeld(kScancodeLeft);
  frameDrawing();
  EXPECT_TRUE(drew(g.playingImage, 520, 340));
  EXPECT_TRUE(drew(g.getReadyImage, 60, 200));
  EXPECT_FALSE(drew(g.beginImage, 60, 200));

  h.frame(100);  // past the pause key's guard
  h.tapHeld(kScancodeLeft);
  frameDrawing();
  EXPECT_TRUE(drew(g.pausedImage, 520, 340));

  // Both flags are set by hand to reach the ending without playing to it; the game was paused a
  // line ago.
  g.gameOver = true;
  g.paused = false;
  frameDrawing();
  EXPECT_TRUE(drew(g.endGameImage, 520, 340));
  // clearCalls starts this count again too, so 1 means the last frame cleared the screen exactly
  // once.
  EXPECT_EQ(drawRecord().clears, 1);
}

TEST_F(GameTest, LeftOnTheStartScreenWithHelpOpenPausesWithGetReady) {
  pushLeftClick(540, 275);  // the Help button
  h.frame();
  ASSERT_TRUE(game().gameState.helpOpen);
  // With Help open, Left still leaves the start screen but goes to a pause instead of into play.
  h.tapHeld(kScancodeLeft);
  EXPECT_TRUE(game().paused);
  EXPECT_FALSE(game().onStartScreen);
  EXPECT_TRUE(game().showGetReady);
  drawRecord().clearCalls();
  h.frame();
  EXPECT_TRUE(drew(game().pausedImage, 520, 340));
  EXPECT_TRUE(drew(game().getReadyImage, 60, 200));
  EXPECT_FALSE(drew(game().beginImage, 60, 200));

  // The 100 ms frame gets past the pause key's guard, so it is the open Help, not the guard, that
  // refuses the next Left.
  h.frame(100);
  h.tapHeld(kScancodeLeft);
  EXPECT_TRUE(game().paused) << "Help open: Left does not resume";
  // A second click on the same button closes Help, after which Left resumes.
  pushLeftClick(540, 275);
  h.frame(100);
  h.tapHeld(kScancodeLeft);
  EXPECT_FALSE(game().paused);
}

// The holds last from 63 ms (3 frames of 21) to 500 ms (5 frames of 100), and each must count as
// one press.
TEST_F(GameTest, HeldLeftTogglesOncePerPressWhateverTheFrameLength) {
  struct Case {
    std::uint32_t frameMs;
    int heldFrames;
    int toggles;
  } cases[] = {{16, 10, 1}, {10, 30, 1}, {30, 4, 1}, {21, 3, 1}, {100, 5, 1}};
  for (const Case& c : cases) {
    // A second with the key up separates this press from the one before, so the guard cannot
    // swallow it.
    h.frame(1000);
    // Read, not assumed: each pass leaves the pause the other way round for the next one.
    const bool before = game().paused;
    h.frameMs = c.frameMs;
    int toggles = 0;
    bool last = before;
    h.host.keys[kScancodeLeft] = 1;
    for (int i = 0; i < c.heldFrames; ++i) {
      h.frame();
      toggles += game().paused != last;
      last = game().paused;
    }
    h.host.keys[kScancodeLeft] = 0;
    EXPECT_EQ(toggles, c.toggles) << c.frameMs << " ms frames";
  }
}

TEST_F(GameTest, PauseFreezesWordsAndExplosions) {
  startPlaying();
  h.addWord("CAT", 40, 10);
  h.addWord("BUS", 300, 10);
  // Writing the typed text directly makes the next frame match BUS and start its explosion; CAT
  // stays as the falling word.
  game().typedText = "BUS";
  h.frame();
  h.frame(100);
  h.tapHeld(kScancodeLeft);
  ASSERT_TRUE(game().paused);
  const float y = game().fallingWords[0].yPos;
  // The picture number alone could stay the same while the explosion's clock still ran, so the
  // elapsed time is compared as well.
  const std::int32_t frame = game().hits.at(0).frame;
  const float elapsed = game().hits.at(0).elapsed;
  h.runFor(3000);
  // Exact equality is right for these floats: a paused frame must not move the word at all, not
  // even by a rounding error.
  EXPECT_EQ(game().fallingWords[0].yPos, y);
  EXPECT_EQ(game().hits.at(0).frame, frame);
  EXPECT_EQ(game().hits.at(0).elapsed, elapsed);
  EXPECT_EQ(game().gameState.wordCount, 0) << "nothing spawns while paused";
}

TEST_F(GameTest, HelpHidesTheWordsWhileTheyKeepFalling) {
  startPlaying();
  TextBlock& word = h.addWord("CAT", 40, 10);
  // The colour is the key of the block's texture in textureTable, which is how the draw calls
  // below are recognised.
  const std::string color = word.color;
  pushLeftClick(540, 275);
  // This frame handles the click and opens Help; only the next one is recorded and checked.
  h.frame();
  const float y = game().fallingWords[0].yPos;
  drawRecord().clearCalls();
  h.frame();
  EXPECT_GT(game().fallingWords[0].yPos, y);
  for (const DrawCall& c : drawRecord().calls) {
    EXPECT_NE(c.texture, game().textureTable.at(color)) << "a block drawn under Help";
  }
}

TEST_F(GameTest, RightStartsANewGameKeepingExplosionsAndTypedText) {
  startPlaying();
  h.addWord("CAT", 40, 10);
  h.addWord("BUS", 40, 300);
  game().typedText = "CAT";
  h.frame();
  // Typed after CAT was matched, so this text belongs to no word and must outlive the restart.
  game().typedText = "XY";
  game().gameOver = true;
  // These values, like the 3 points for CAT and the BUS still falling, are made to differ from a
  // fresh game, so a field the restart forgot would show.
  game().gameState.lastWord = "BUS";
  game().scoreTally.countSpawn();
  startPlaying();
  const Game& g = game();
  EXPECT_TRUE(g.fallingWords.empty());
  EXPECT_EQ(g.gameState.score, 0);
  EXPECT_EQ(g.gameState.wordCount, 0);
  EXPECT_EQ(g.gameState.correctCount, 0);
  EXPECT_EQ(g.gameState.lastWord, "");
  EXPECT_FALSE(g.gameOver);
  EXPECT_FALSE(g.paused);
  EXPECT_TRUE(g.showGetReady);
  EXPECT_EQ(g.hits.size(), 1u);
  EXPECT_EQ(g.typedText, "XY");
}

// The limit works on whole pixels with the fraction dropped: 90.9 counts as 90 and ends the game,
// though rounding would make it 91, which does not.
TEST_F(GameTest, ThePileEndsTheGameAtNinetyPixels) {
  struct Case {
    float y;
    bool over;
  } cases[] = {{91, false}, {90, true}, {90.9f, true}, {300, false}};
  for (const Case& c : cases) {
    startPlaying();
    TextBlock& word = h.addWord("CAT", 40, c.y);
    // The word must count as landed; one still falling starts near the top and would otherwise end
    // every game.
    word.moving = false;
    h.frame();
    EXPECT_EQ(game().gameOver, c.over) << c.y;
  }
}

TEST_F(GameTest, TwentyFourWordsEndTheGameWhenTheNewestLands) {
  startPlaying();
  // The landed words lie at 470, far below the 90 px limit, so only their number can end this
  // game.
  for (int i = 0; i < 23; ++i) {
    TextBlock& word = h.addWord("CAT", 20.0f * i, 470);
    word.moving = false;
  }
  h.addWord("BUS", 300, 400);
  // There are 24 words now, but BUS is still falling, so the game goes on until it lands.
  h.frame();
  EXPECT_FALSE(game().gameOver);
  h.runFor(1000);
  EXPECT_FALSE(game().fallingWords.back().moving);
  EXPECT_TRUE(game().gameOver);
}

TEST_F(GameTest, DuringGameOverFallingWordsCanStillBeTyped) {
  startPlaying();
  h.addWord("CAT", 40, 10);
  game().gameOver = true;
  h.type("CAT");
  // A point for each letter: CAT gives 3.
  EXPECT_EQ(game().gameState.score, 3);
}

class HighScoreTest : public GameTest {
 protected:
  // Ends the current game with the given score by landing a word high up.
  void finishGameWith(int score) {
    // The score goes straight into the tally, with no words typed. The landed word at 50 is above
    // the 90 px limit, so the single frame below both ends the game and settles the record.
    startPlaying();
    game().scoreTally.addWord(score);
    TextBlock& word = h.addWord("CAT", 40, 50);
    word.moving = false;
    h.frame();
    // A failed ASSERT leaves only this helper; the calling test carries on with its own checks.
    ASSERT_TRUE(game().gameOver);
  }
};

TEST_F(HighScoreTest, AnEqualScoreLeavesTheFileAlone) {
  // The fixture's file holds 100 and OLD. Matching text would not show a needless save of the same
  // record, so the inode is compared too.
  const ino_t before = inodeOf("high.txt");
  finishGameWith(100);
  h.runFor(500);
  EXPECT_FALSE(game().gameState.newHighScore);
  EXPECT_EQ(readText("high.txt"), "100\nOLD");
  EXPECT_EQ(inodeOf("high.txt"), before);
}

TEST_F(HighScoreTest, ANewRecordIsSavedOnceThenWithTheInitialsInTheSameFrame) {
  finishGameWith(150);
  EXPECT_TRUE(game().gameState.newHighScore);
  EXPECT_EQ(game().gameState.highScore, 150);
  // The score is saved as soon as the game ends, with an empty second line until initials are
  // entered.
  EXPECT_EQ(readText("high.txt"), "150\n");
  const ino_t saved = inodeOf("high.txt");
  h.runFor(500);
  EXPECT_EQ(inodeOf("high.txt"), saved) << "an unchanged record is not rewritten";

  // Four letters, to show that only the first three become the initials.
  game().typedText = "ABCD";
  pushKeyRelease('\r');
  h.frame();
  EXPECT_EQ(readText("high.txt"), "150\nABC");
  EXPECT_EQ(game().gameState.initials, "ABC");
  EXPECT_EQ(game().highScoreInitials, "ABC");
  EXPECT_TRUE(game().gameState.newHighScore) << "set again by the same frame's save";
  EXPECT_TRUE(game().showInstructions);
  EXPECT_EQ(game().typedText, "");

  drawRecord().clearCalls();
  h.frame();
  EXPECT_TRUE(drew(game().newHighScoreImage, 60, 200));
  EXPECT_TRUE(drew(game().endGameInstructionsImage, 60, 200));

  // The first Return emptied the typed text, so this one saves empty initials over ABC.
  pushKeyRelease('\r');
  h.frame();
  EXPECT_EQ(readText("high.txt"), "150\n") << "Return again enters the empty text";
  EXPECT_FALSE(fs::exists("high.txt.tmp"));
}

TEST_F(HighScoreTest, ASecondGameBelowTheFirstGamesRecordLeavesThatRecord) {
  finishGameWith(150);
  game().typedText = "ABC";
  pushKeyRelease('\r');
  h.frame();
  ASSERT_EQ(readText("high.txt"), "150\nABC");

  finishGameWith(120);  // above the 100 read at start-up, below game 1's 150
  h.runFor(500);
  EXPECT_FALSE(game().gameState.newHighScore);
  EXPECT_EQ(readText("high.txt"), "150\nABC");
  EXPECT_EQ(game().gameState.highScore, 150);
  EXPECT_EQ(game().gameState.initials, "ABC");
  drawRecord().clearCalls();
  h.frame();
  EXPECT_FALSE(drew(game().newHighScoreImage, 60, 200));
  // The score bar's best-score row: 150 from x 590, the initials from x 700.
  const std::string record = "150ABC";
  // Characters stand 23 px apart: the 0 of 150 is at 590 + 46 = 636, and the B of ABC at 700 + 23
  // = 723.
  for (std::size_t i = 0; i < record.size(); ++i) {
    const std::int32_t x = i < 3 ? 590 + 23 * static_cast<std::int32_t>(i)
                                 : 700 + 23 * static_cast<std::int32_t>(i - 3);
    EXPECT_TRUE(drew(game().textureTable.at(record.substr(i, 1)), x, 114)) << record[i];
  }

  finishGameWith(170);  // a third game that beats game 1 is a new best again
  EXPECT_TRUE(game().gameState.newHighScore);
  // The new score does not inherit the initials ABC of the record it beat.
  EXPECT_EQ(readText("high.txt"), "170\n");
}

// Another copy of the game, sharing high.txt, saves its record while this one plays.
TEST_F(HighScoreTest, ARecordAnotherCopySavedMeanwhileIsNeitherLoweredNorMatched) {
  struct Case {
    int score;
    const char* onDisk;
  };
  for (const Case c : {Case{150, "210\nAAA"}, Case{210, "210\nAAA"}}) {
    // The other record must be on disk before the game ends, because the ending frame is the one
    // that compares and saves.
    writeText("high.txt", c.onDisk);
    finishGameWith(c.score);  // above the 100 read at start-up, not above the other copy's 210
    h.runFor(500);
    EXPECT_FALSE(game().gameState.newHighScore) << c.score;
    EXPECT_EQ(readText("high.txt"), c.onDisk) << c.score;
    EXPECT_EQ(game().gameState.highScore, 210);
    EXPECT_EQ(game().gameState.initials, "AAA");
    drawRecord().clearCalls();
    h.frame();
    EXPECT_FALSE(drew(game().newHighScoreImage, 60, 200)) << c.score;
    game().typedText = "ZZZ";
    pushKeyRelease('\r');
    h.frame();
    EXPECT_EQ(readText("high.txt"), c.onDisk) << "no initials for a game that beat nothing";
  }
  finishGameWith(220);  // the next game must beat the other copy's record, and may
  EXPECT_TRUE(game().gameState.newHighScore);
  EXPECT_EQ(readText("high.txt"), "220\n");
}

// The score was saved first and then overtaken. Saving the initials looks at the file again, finds
// 170, leaves it alone and takes over that record and its initials.
TEST_F(HighScoreTest, InitialsAreNotSavedOverAHigherRecordAnotherCopySavedSinceTheScore) {
  finishGameWith(150);
  ASSERT_EQ(readText("high.txt"), "150\n");
  writeText("high.txt", "170\nBBB");
  game().typedText = "ABC";
  pushKeyRelease('\r');
  h.frame();
  EXPECT_EQ(readText("high.txt"), "170\nBBB");
  EXPECT_FALSE(game().gameState.newHighScore);
  EXPECT_EQ(game().gameState.highScore, 170);
  EXPECT_EQ(game().gameState.initials, "BBB");
}

TEST_F(HighScoreTest, InitialsStillFollowTheScoreWhileItIsTheRecordOnDisk) {
  finishGameWith(150);
  writeText("high.txt", "120\nLOW");  // lowered by hand meanwhile: this game's 150 still beats it
  game().typedText = "ABC";
  pushKeyRelease('\r');
  h.frame();
  // Saving the initials writes the score with them, so 150 returns to the file along with ABC.
  EXPECT_EQ(readText("high.txt"), "150\nABC");
  EXPECT_TRUE(game().gameState.newHighScore);
}

TEST_F(HighScoreTest, AFailedSaveEndsTheGameWithItsMessage) {
  fs::remove("high.txt");
  // A directory with something in it cannot be opened for writing as a file, nor replaced by one,
  // so the save has to fail.
  fs::create_directories("high.txt/blocked");
  // finishGameWith is not used here, since the return value of the ending frame is itself under
  // test.
  startPlaying();
  game().scoreTally.addWord(150);
  TextBlock& word = h.addWord("CAT", 40, 50);
  word.moving = false;
  const int swaps = h.host.swaps;
  testing::internal::CaptureStdout();
  EXPECT_FALSE(h.frame());
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Error opening high score file high.txt ");
  EXPECT_EQ(game().exitStatus, 1);
  EXPECT_EQ(h.host.swaps, swaps) << "the program ends at once";
}

// A steering key pressed and let go between two frames (one long frame on a
// stalled machine) is up again before the frame reads the held keys; it
// still does what a longer press does, once.
TEST_F(GameTest, ASteeringKeyTappedWithinOneLongFrameStillSteers) {
  // Both events are queued before the frame runs and the held-key array stays untouched, so the
  // game can learn of the tap only from the events. The 400 ms also carry each tap past the pause
  // key's guard.
  auto tapWithinFrame = [&](int scancode, std::int32_t keyCode) {
    pushLayoutKeys({keyDown(scancode, keyCode), keyUp(scancode, keyCode)});
    return h.frame(400);
  };
  startPlaying();
  h.addWord("CAT", 40, 10);
  h.frame(100);
  ASSERT_FALSE(game().paused);

  EXPECT_TRUE(tapWithinFrame(kScancodeLeft, SDLK_LEFT));
  EXPECT_TRUE(game().paused) << "Left tapped: paused";
  h.frame();
  EXPECT_TRUE(game().paused) << "one tap toggles once";
  EXPECT_TRUE(tapWithinFrame(kScancodeLeft, SDLK_LEFT));
  EXPECT_FALSE(game().paused) << "Left tapped again: playing";

  game().gameOver = true;
  EXPECT_TRUE(tapWithinFrame(kScancodeRight, SDLK_RIGHT));
  EXPECT_FALSE(game().gameOver) << "Right tapped: a new game";
  EXPECT_TRUE(game().fallingWords.empty());

  const int swaps = h.host.swaps;
  EXPECT_FALSE(tapWithinFrame(kScancodeEscape, SDLK_ESCAPE)) << "Escape tapped: the game ends";
  // Unlike a failed save, Escape still presents its last frame.
  EXPECT_EQ(h.host.swaps, swaps + 1);
  EXPECT_EQ(game().exitStatus, 0);
}

TEST_F(GameTest, EscapeEndsTheLoopAfterPresentingItsFrame) {
  EXPECT_TRUE(h.frame());
  const int swaps = h.host.swaps;
  h.host.keys[kScancodeEscape] = 1;
  EXPECT_FALSE(h.frame());
  EXPECT_EQ(h.host.swaps, swaps + 1);
  EXPECT_EQ(game().exitStatus, 0);
}

// A game whose folder has the pictures that tell a player why the game
// stopped: the full screen's game-over card and the pause for a lost keyboard.
class WhyItStoppedTest : public GameTest {
 protected:
  // Takes the place of the base fixture's set-up, because the two pictures must be in the folder
  // before startUp loads them. An id of 0 would leave the drawing checks with no real texture to
  // look for.
  void SetUp() override {
    writeGameFiles(dir.path, kWords, highScoreFile());
    writeTga(dir.path / gameFilePath(GameFileId::screenFullImage), 4, 4, 1, 2, 3);
    writeTga(dir.path / gameFilePath(GameFileId::pausedAwayImage), 4, 4, 4, 5, 6);
    ASSERT_EQ(h.startUp(), 0);
    ASSERT_NE(game().screenFullImage, 0u);
    ASSERT_NE(game().pausedAwayImage, 0u);
  }
  static void pushWindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<std::uint8_t>(id);
    // SDL copies the event into its queue, so the local may go out of scope; the game sees it at
    // the next frame.
    SDL_PushEvent(&event);
  }
  // Runs a frame, so time passes and queued events are handled. To check a second picture in that
  // same frame, call drew afterwards instead of this again.
  bool drawnThisFrame(TextureId texture, std::int32_t x, std::int32_t y) {
    drawRecord().clearCalls();
    h.frame();
    return drew(texture, x, y);
  }
};

TEST_F(WhyItStoppedTest, TheGameOverPictureSaysWhenTheScreenHeldTwentyFourWords) {
  startPlaying();
  for (int i = 0; i < 23; ++i) h.addWord("CAT", 20.0f * i, 470).moving = false;
  h.addWord("BUS", 300, 400);
  h.runFor(1000);
  ASSERT_TRUE(game().gameOver);
  EXPECT_TRUE(drawnThisFrame(game().screenFullImage, 520, 340));
  EXPECT_FALSE(drew(game().endGameImage, 520, 340));

  // A new game, ended by the pile at the markers: the usual card.
  startPlaying();
  // A flag left over from the first game would show the wrong card at the end of this one.
  EXPECT_FALSE(game().screenFull);
  h.addWord("CAT", 40, 90).moving = false;
  h.frame();
  ASSERT_TRUE(game().gameOver);
  EXPECT_TRUE(drawnThisFrame(game().endGameImage, 520, 340));
  EXPECT_FALSE(drew(game().screenFullImage, 520, 340));
}

// Another window taking the keys, a hidden browser tab and a minimised
// window all leave the child unable to type.
TEST_F(WhyItStoppedTest, LosingTheKeyboardPausesAGameInPlayAndOnlyLeftResumesIt) {
  for (SDL_WindowEventID lost :
       {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED}) {
    SCOPED_TRACE(static_cast<int>(lost));
    // A new game empties the play area, so the word added below is the front one in every pass.
    startPlaying();
    h.frame(100);
    TextBlock& word = h.addWord("CAT", 40, 100);
    pushWindowEvent(lost);
    h.frame();
    ASSERT_TRUE(game().paused);
    const float y = word.yPos;
    EXPECT_TRUE(drawnThisFrame(game().pausedAwayImage, 60, 200));
    EXPECT_TRUE(drew(game().pausedImage, 520, 340));

    // Coming back, clicking and typing change nothing; the words wait.
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    pushLeftClick(300, 300);
    // Two letters only, so CAT is not completed and stays in the list for the height checks.
    h.type("CA");
    h.runFor(2000);
    EXPECT_TRUE(game().paused);
    EXPECT_EQ(game().fallingWords.front().yPos, y);

    h.tapHeld(kScancodeLeft);
    EXPECT_FALSE(game().paused);
    // The frame run here is unpaused, so the word has moved by the next check.
    EXPECT_FALSE(drawnThisFrame(game().pausedAwayImage, 60, 200));
    EXPECT_GT(game().fallingWords.front().yPos, y);
  }
}

TEST_F(WhyItStoppedTest, LosingTheKeyboardOffPlayChangesNothing) {
  // The start screen waits anyway.
  pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_FALSE(drawnThisFrame(game().pausedAwayImage, 60, 200));
  EXPECT_TRUE(game().onStartScreen);

  // A game paused by Left stays a plain pause.
  startPlaying();
  h.frame(100);
  h.tapHeld(kScancodeLeft);
  ASSERT_TRUE(game().paused);
  pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  // The pause the player chose is not turned into the one for a lost keyboard.
  EXPECT_FALSE(drawnThisFrame(game().pausedAwayImage, 60, 200));

  // An ended game stays ended.
  startPlaying();
  h.addWord("CAT", 40, 90).moving = false;
  h.frame();
  ASSERT_TRUE(game().gameOver);
  pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  // The event waits in the queue until a frame handles it, so the checks need this one first.
  h.frame();
  EXPECT_FALSE(game().paused);
  EXPECT_FALSE(game().pausedAway);
}
