// The pace in the game: what each frame moves and spawns by, the badge that
// names it, and the history that records it and that adaptive starts from.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameHarness.h"
#include "SimulatedTypist.h"

namespace {

// Runs the game frame by frame in a scratch folder and checks the pace where it shows: in the draw
// calls, in the movement and spacing of words, and in history.csv both as written and as read.
// Each test calls startUp first, which writes the files, sets the pace and then starts the game.
constexpr const char* kWords = "#ANIMALS\nCAT\nDOG\n";

class PacingTest : public ::testing::Test {
 protected:
  // Starts `harness` at the pace in the scratch folder, with every badge.
  void startUp(GameHarness& harness, PaceKind pace, const std::string& history = std::string()) {
    writeGameFiles(dir.path, kWords, "0\nAAA");
    for (GameFileId badge : {GameFileId::paceGentleBadge, GameFileId::paceRisingBadge,
                             GameFileId::paceAdaptiveBadge}) {
      writeTga(dir.path / gameFilePath(badge), 260, 18, 1, 2, 3);
    }
    if (!history.empty()) writeText(dir.path / "history.csv", history);
    // The pace and the history file must be in place before the harness starts, because adaptive
    // has taken its starting speed from the history by the time startUp returns.
    harness.game.pace.kind = pace;
    ASSERT_EQ(harness.startUp(), 0);
  }
  void startUp(PaceKind pace, const std::string& history = std::string()) {
    startUp(h, pace, history);
  }
  Game& game() { return h.game; }

  // Declared before the harness so that it is destroyed after it, and the folder outlives the game
  // using it.
  ScratchDir dir{"pacing"};
  GameHarness h;
};

}  // namespace

TEST_F(PacingTest, TheBadgeNamesEveryPaceButNormal) {
  for (PaceKind pace : {PaceKind::gentle, PaceKind::rising, PaceKind::adaptive}) {
    GameHarness other;
    startUp(other, pace);
    // Cleared after start-up so that the record holds the calls of one frame, in which the badge
    // must be drawn exactly once.
    drawRecord().clearCalls();
    other.frame();
    const DrawCall badge{other.game.paceBadge->texture, PaceBadge::kX, PaceBadge::kY,
                         PaceBadge::kWidth, PaceBadge::kHeight};
    EXPECT_NE(other.game.paceBadge->texture, 0u) << paceName(pace);
    EXPECT_EQ(std::count(drawRecord().calls.begin(), drawRecord().calls.end(), badge), 1)
        << paceName(pace);
  }
  // Normal draws what it always drew: nothing in the badge's strip.
  startUp(PaceKind::normal);
  drawRecord().clearCalls();
  h.frame();
  for (const DrawCall& call : drawRecord().calls) {
    EXPECT_FALSE(call.y == PaceBadge::kY && call.h == PaceBadge::kHeight) << describe({call});
  }
}

TEST_F(PacingTest, GentleWordsFallTwelvePixelsASecondFourteenCountedSecondsApart) {
  startUp(PaceKind::gentle);
  h.tapHeld(kScancodeLeft);
  std::vector<std::uint32_t> spawnedAt;
  float lastY = -1.0f;
  float fell = 0.0f;
  std::uint32_t fallMs = 0;
  // The limit of 60000 ms ends the loop if words stop coming; the count of spawns is then asserted
  // below.
  while (spawnedAt.size() < 3 && h.host.now < 60000) {
    const std::int32_t before = game().gameState.wordCount;
    h.frame();
    if (game().gameState.wordCount != before) spawnedAt.push_back(h.host.now);
    if (game().fallingWords.empty()) continue;
    const float y = game().fallingWords.front().yPos;
    // Adds up only downward steps. When the front word goes and a higher one takes its place, y
    // jumps back, and that frame counts in neither distance nor time.
    if (lastY >= 0.0f && y > lastY) {
      fell += y - lastY;
      fallMs += h.frameMs;
    }
    lastY = y;
  }
  ASSERT_EQ(spawnedAt.size(), 3u);
  // The gap expected is 14 * 1.001 = 14.014 s, taken between the second and third words so that
  // the start of the game plays no part.
  EXPECT_NEAR((spawnedAt[2] - spawnedAt[1]) / 1000.0, 14 * 1.001, 0.05);
  EXPECT_NEAR(fell / (fallMs / 1000.0f), 12.0f, 0.5f);
}

TEST_F(PacingTest, EachGameWritesItsPaceInTheHistory) {
  startUp(PaceKind::rising);
  h.tapHeld(kScancodeLeft);
  h.runFor(6000);
  h.type("X");
  h.tapHeld(kScancodeEscape);
  const std::string written = readText(dir.path / "history.csv");
  EXPECT_NE(written.find(",rising,"), std::string::npos) << written;
}

TEST_F(PacingTest, AdaptiveStartsFromTheLastFiveGamesInTheHistory) {
  // Older games at 10, the last five at 40: the pace starts from 40.
  std::string history = historyAt(10, 3);
  const std::string recent = historyAt(40, 5);
  // Drops the second text's first line, its header, so that the joined history has one header and
  // the faster games come last.
  history += recent.substr(recent.find('\n') + 1);
  startUp(PaceKind::adaptive, history);
  EXPECT_DOUBLE_EQ(game().pace.recentWpm, 40.0);
  h.tapHeld(kScancodeLeft);
  h.frame();
  EXPECT_LT(game().pace.now.secondsBetweenWords, 5.0);
}
