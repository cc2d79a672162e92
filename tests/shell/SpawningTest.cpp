#include "GameTestFixture.h"

namespace {
// Unpaused play time until the first spawn, or 0 when none comes within limitMs.
std::uint32_t playUntilSpawn(GameHarness& h, std::uint32_t limitMs) {
  const int before = h.game.gameState.wordCount;
  std::uint32_t played = 0;
  while (played < limitMs) {
    h.frame();
    played += h.frameMs;
    if (h.game.gameState.wordCount != before) return played;
  }
  return 0;
}
}  // namespace

TEST_F(GameTest, AWordComesEveryFiveCountedSecondsFromTheTopOfThePlayArea) {
  startPlaying();
  // Counted seconds run on the game's clock, so the first beat may come early.
  EXPECT_NE(playUntilSpawn(h, 6100), 0u);
  for (int i = 0; i < 6; ++i) {
    const std::uint32_t gap = playUntilSpawn(h, 8000);
    // Five counted seconds of 1001 ms, give or take the 16 ms frame that notices.
    EXPECT_GE(gap, 4980u) << i;
    EXPECT_LE(gap, 5040u) << i;
    const TextBlock& word = game().fallingWords.back();
    EXPECT_GE(word.AABB.x, 20);
    EXPECT_LE(word.AABB.x, 419);
    EXPECT_EQ(game().gameState.lastWord, word.word);
  }
  EXPECT_EQ(game().gameState.wordCount, 7);
}

TEST_F(GameTest, WordsComeFromTheChosenCategoryOnly) {
  struct Case {
    const char* category;
    std::vector<std::string> allowed;
  } cases[] = {
      {"animals", {"CAT"}},
      {"anime", {"MECHA"}},
      {"default", {"CAT", "PARIS", "LAMP", "BUS", "DRUM", "MECHA"}},
      {"no such category", {"CAT", "PARIS", "LAMP", "BUS", "DRUM", "MECHA"}},
  };
  startPlaying();
  for (const Case& c : cases) {
    game().gameState.category = c.category;
    for (int i = 0; i < 4; ++i) {
      ASSERT_NE(playUntilSpawn(h, 8000), 0u);
      const std::string& word = game().fallingWords.back().word;
      EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), word), c.allowed.end())
          << c.category << ": " << word;
      game().fallingWords.clear();
    }
  }
}

TEST_F(GameTest, ALongPauseDoesNotBringAWordSooner) {
  startPlaying();
  ASSERT_NE(playUntilSpawn(h, 8000), 0u);
  h.runFor(2000);
  h.frame(100);
  h.tapHeld(kScancodeLeft);
  ASSERT_TRUE(game().paused);
  h.runFor(10000);
  h.frame(100);
  h.tapHeld(kScancodeLeft);
  ASSERT_FALSE(game().paused);
  // Two of the five counted seconds were played before the pause; the pause
  // counted none, so three more must pass.
  const std::uint32_t rest = playUntilSpawn(h, 8000);
  EXPECT_GT(rest, 2u * 1001u);
  EXPECT_LE(rest, 3u * 1001u + 32u);
}

TEST_F(GameTest, ABlockedAttemptStillRestartsTheBeat) {
  startPlaying();
  // 24 words still falling, kept apart and above the window so none lands.
  for (int i = 0; i < 24; ++i) h.addWord("CAT", 20, -3000.0f - 30.0f * i);
  while (game().spawnTimer.spawnCounter < 5) h.frame();
  h.frame();
  EXPECT_EQ(game().gameState.wordCount, 0) << "no room for a 25th word";
  EXPECT_EQ(game().spawnTimer.spawnCounter, 0) << "the attempt restarted the count";
  EXPECT_FALSE(game().gameOver);
  game().fallingWords.pop_back();
  const std::uint32_t wait = playUntilSpawn(h, 8000);
  EXPECT_GE(wait, 4980u) << "the next attempt keeps the beat, not at once";
  EXPECT_LE(wait, 5040u);
}

TEST_F(GameTest, NothingSpawnsAfterTheGameIsOver) {
  startPlaying();
  game().gameOver = true;
  EXPECT_EQ(playUntilSpawn(h, 12000), 0u);
}
