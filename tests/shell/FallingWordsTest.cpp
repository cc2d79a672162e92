/*
 * Drives falling words through the fixture: words are placed at chosen spots, text is typed or
 * written straight into typedText, and frames are run. The tests then look at the words left, the
 * score, the explosions in hits, the sounds and the draw calls. startPlaying comes first, and
 * again for each table row, because the indices and totals checked count on a fresh game. Words
 * stay in the order they were added, so index 0 is the oldest.
 */
#include "GameTestFixture.h"

TEST_F(GameTest, TypingAWordDestroysTheOldestFallingCopyAndScoresIt) {
  startPlaying();
  h.addWord("CAT", 40, 10);
  h.addWord("CAT", 300, 10);
  // Marks where the sound list ends now, so that only sounds caused by the typing are compared.
  const std::size_t before = h.played.size();
  h.type("CAT");
  ASSERT_EQ(game().fallingWords.size(), 1u);
  // The copies differ only in x, which tells them apart: 300 is left falling and 40 turns up in
  // hits.
  EXPECT_EQ(game().fallingWords[0].AABB.x, 300);
  EXPECT_EQ(game().typedText, "");
  EXPECT_EQ(game().gameState.score, 3);
  EXPECT_EQ(game().gameState.correctCount, 1);
  EXPECT_EQ(soundsSince(before),
            (std::vector<std::string>{"sounds/score_sound.wav", "sounds/explode.wav"}));
  ASSERT_EQ(game().hits.size(), 1u);
  EXPECT_EQ(game().hits[0].AABB.x, 40);
}

TEST_F(GameTest, TheDestroyedWordIsDrawnUnderItsExplosionInItsLastFrame) {
  startPlaying();
  TextBlock& word = h.addWord("CAT", 40, 10);
  // Copied before the frame runs, since that frame removes the word the reference points to.
  const std::string color = word.color;
  game().typedText = "CAT";
  drawRecord().clearCalls();
  h.frame();
  const auto& calls = drawRecord().calls;
  const TextureId block = game().textureTable.at(color);
  const TextureId firstHitFrame = game().hitFrames[0];
  // The block is found by size, 69 by 25 for three letters of 23 pixels each. Its drawn position
  // is then reused for the explosion, as the word may have moved from 40, 10 during the frame.
  auto blockCall = std::find_if(calls.begin(), calls.end(), [&](const DrawCall& c) {
    return c.texture == block && c.w == 69 && c.h == 25;
  });
  ASSERT_NE(blockCall, calls.end());
  EXPECT_EQ(calls.back(), (DrawCall{firstHitFrame, blockCall->x, blockCall->y, 64, 64}));
  EXPECT_TRUE(game().fallingWords.empty()) << "removed after drawing";
}

TEST_F(GameTest, ALandedWordCannotBeTypedAway) {
  startPlaying();
  TextBlock& word = h.addWord("CAT", 40, 475);
  word.moving = false;
  h.type("CAT");
  EXPECT_EQ(game().fallingWords.size(), 1u);
  EXPECT_EQ(game().typedText, "CAT");
  EXPECT_EQ(game().gameState.score, 0);
}

TEST_F(GameTest, AWordLandingInTheFrameItIsCompletedStillScores) {
  startPlaying();
  TextBlock& pile = h.addWord("BUS", 40, 475);
  pile.moving = false;
  // Its bottom edge reaches the pile's top edge during this frame's fall.
  h.addWord("CAT", 40, 449);
  // Written directly so that completing the word and landing fall into the same single frame.
  game().typedText = "CAT";
  h.frame();
  EXPECT_EQ(game().fallingWords.size(), 1u);
  EXPECT_EQ(game().gameState.score, 3);
}

TEST_F(GameTest, WordsLandOnEarlierWordsWhenTheirBoxesTouch) {
  struct Case {
    float x, y;
    bool lands;
  } cases[] = {
      {40, 449, true},    // bottom edge meets the top edge after the fall
      {40, 440, false},   // still 10 pixels above
      {140, 460, true},   // right edge of the unsized box (100 wide) meets the left edge
      {141, 460, false},  // one pixel further right
  };
  for (const Case& c : cases) {
    startPlaying();
    TextBlock& pile = h.addWord("BUS", 40, 475);
    pile.moving = false;
    // Puts the pile's right edge at 40 + 100 = 140. Edges that only touch count as a hit, so x 140
    // lands and 141 falls past.
    pile.AABB.w = 100;
    h.addWord("DRUM", c.x, c.y);
    // Matches neither word, so nothing is destroyed and index 1 is still the newcomer.
    game().typedText = "X";
    h.frame(10);
    EXPECT_EQ(!game().fallingWords.at(1).moving, c.lands) << c.x << "," << c.y;
  }
}

TEST_F(GameTest, TheSpecialWordBlowsUpTheOldestFallingWordAtACost) {
  struct Case {
    int score;
    const char* word;
    // Both words cost 3 points: 10 drops to 7 and 3 drops to 0. A score of 2 cannot cover that and
    // stays at 2.
    int expected;
  } cases[] = {{10, "SEVENSS", 7}, {2, "SIXSIX", 2}, {3, "SIXSIX", 0}};
  for (const Case& c : cases) {
    startPlaying();
    // Besides setting the score, this accounts for the 1 expected in correctCount below.
    game().scoreTally.addWord(c.score);
    // Older than the target but no longer moving, so it must be passed over and keep index 0.
    TextBlock& landed = h.addWord("LANDED", 20, 475);
    landed.moving = false;
    h.addWord(c.word, 100, 10);
    h.addWord("NEWER", 300, 10);
    const std::size_t before = h.played.size();
    h.type("VORTLE");
    EXPECT_EQ(game().gameState.score, c.expected) << c.score;
    EXPECT_EQ(game().gameState.correctCount, 1) << "the special word never counts";
    ASSERT_EQ(game().fallingWords.size(), 2u);
    EXPECT_EQ(game().fallingWords[1].word, "NEWER");
    EXPECT_EQ(game().typedText, "");
    EXPECT_EQ(soundsSince(before),
              (std::vector<std::string>{"sounds/lost_points.wav", "sounds/explode.wav"}));
  }
}

TEST_F(GameTest, TheSpecialWordWithNothingFallingStaysTyped) {
  startPlaying();
  // With no target the special word is not used up: the text stays and no explosion starts.
  h.type("VORTLE");
  EXPECT_EQ(game().typedText, "VORTLE");
  EXPECT_TRUE(game().hits.empty());
}

TEST_F(GameTest, AnEmptyWordFallsAndIsDestroyedWhileNothingIsTyped) {
  startPlaying();
  h.addWord("", 40, 10);
  // Empty typed text equals the empty word, so one frame completes it: no letters, no points, but
  // it still counts as correct.
  h.frame();
  EXPECT_TRUE(game().fallingWords.empty());
  EXPECT_EQ(game().gameState.score, 0);
  EXPECT_EQ(game().gameState.correctCount, 1);
}

TEST_F(GameTest, ExplosionsPlayAboutOneAndAHalfSecondsThenGo) {
  startPlaying();
  h.addWord("CAT", 40, 10);
  game().typedText = "CAT";
  h.frame();
  ASSERT_EQ(game().hits.size(), 1u);
  h.runFor(1400);
  EXPECT_EQ(game().hits.size(), 1u);
  // The times add up: the explosion is still there after 1400 and must be gone by 1600.
  h.runFor(200);
  EXPECT_TRUE(game().hits.empty());
}
