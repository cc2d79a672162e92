// Tab and the progress page in whole frames: what it pauses, what it hides,
// and what it reads from history.csv.
#include <SDL.h>

#include <algorithm>
#include <fstream>

#include "GameTestFixture.h"
#include "data/HistoryFile.h"

namespace {

class ProgressTest : public GameTest {
 protected:
  void pressTab() {
    pushLayoutKeys({keyDown(kScancodeTab, SDLK_TAB), keyUp(kScancodeTab, SDLK_TAB)});
    h.frame();
  }
  bool pageOpen() { return game().progressPage->open; }
  const ProgressView& view() { return game().progressPage->view; }

  void writeHistory(const std::vector<GameSummary>& games) {
    std::ofstream out(dir.path / "history.csv", std::ios::binary);
    out << kHistoryHeader << "\n";
    for (const GameSummary& g : games) out << historyLine(g);
  }
  static GameSummary gameAt(double wpm, double accuracy) {
    GameSummary g;
    g.ended = "2027-01-01T10:00:00+01:00";
    g.wpm = wpm;
    g.accuracy = accuracy;
    g.wordsTyped = 4;
    return g;
  }
  bool aWordIsDrawn() {
    drawRecord().clearCalls();
    h.frame();
    const TextureId block = lookup(game().textureTable, game().fallingWords.front().color);
    return std::any_of(drawRecord().calls.begin(), drawRecord().calls.end(),
                       [&](const DrawCall& call) { return call.texture == block; });
  }
};

}  // namespace

// Opening pauses a game in play and hides its words; closing leaves it
// paused; Left, which cannot resume under the page, resumes once it is shut.
TEST_F(ProgressTest, TabPausesHidesAndClosesLeavingTheGamePaused) {
  startPlaying();
  h.addWord("TOE", 40, 40);
  ASSERT_TRUE(aWordIsDrawn());
  pressTab();
  EXPECT_TRUE(pageOpen());
  EXPECT_TRUE(game().paused);
  EXPECT_FALSE(aWordIsDrawn());
  const float y = game().fallingWords.front().yPos;
  h.tapHeld(kScancodeLeft);
  EXPECT_TRUE(game().paused) << "Left under the page";
  h.runFor(500);
  EXPECT_EQ(game().fallingWords.front().yPos, y) << "nothing moves under the page";
  pressTab();
  EXPECT_FALSE(pageOpen());
  EXPECT_TRUE(game().paused);
  EXPECT_TRUE(aWordIsDrawn());
  h.tapHeld(kScancodeLeft);
  EXPECT_FALSE(game().paused);
}

// On the start screen and after game over Tab opens the page too; Right
// starts a game, which closes it.
TEST_F(ProgressTest, TabOpensOnEveryScreenAndRightClosesIt) {
  pressTab();
  EXPECT_TRUE(pageOpen()) << "on the start screen";
  EXPECT_TRUE(game().onStartScreen);
  pressTab();
  EXPECT_FALSE(pageOpen());
  startPlaying();
  pressTab();
  ASSERT_TRUE(pageOpen());
  startPlaying();
  EXPECT_FALSE(pageOpen());
  EXPECT_FALSE(game().paused);
}

// The page shows the history as it is when it opens, the game in play as
// its latest once anything is typed in it.
TEST_F(ProgressTest, ThePageReadsTheHistoryAndTheGameInPlay) {
  pressTab();
  EXPECT_FALSE(view().hasGames) << "no history yet: the friendly page";
  pressTab();

  std::vector<GameSummary> games;
  for (int i = 0; i < 35; ++i) games.push_back(gameAt(10.0 + i, 90.0));
  games[2].wpm = 80.0;  // the best, older than the chart's 30
  games.back().missedWords = {"CAT", "SEA LION"};
  writeHistory(games);
  pressTab();
  ASSERT_TRUE(view().hasGames);
  EXPECT_EQ(view().chart.size(), 30u);
  EXPECT_DOUBLE_EQ(view().chart.front().wpm, 15.0);
  EXPECT_DOUBLE_EQ(view().chart.back().wpm, 44.0);
  EXPECT_DOUBLE_EQ(view().bestWpm, 80.0);
  EXPECT_DOUBLE_EQ(view().wpm, 44.0);
  EXPECT_EQ(view().wordsAway, (std::vector<std::string>{"CAT", "SEA LION"}));
  pressTab();

  startPlaying();
  h.addWord("TOE", 40, 40);
  h.type("tx");
  pressTab();
  EXPECT_EQ(view().chart.size(), 30u);
  EXPECT_DOUBLE_EQ(view().accuracy, 50.0) << "the game in play: one key of two right";
  ASSERT_EQ(view().missedKeys.size(), 1u);
  EXPECT_EQ(view().missedKeys[0].character, "O");
}
