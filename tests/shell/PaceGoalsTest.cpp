// Each pace against the players it is for: simulated typists on the game's
// own clock (nothing here is timed), three games of different words each.
#include <gtest/gtest.h>

#include "SimulatedTypist.h"
#include "data/HistoryFile.h"

namespace {

constexpr unsigned kWordSeeds[] = {1, 2, 3};
constexpr double kMinute = 60.0;

}  // namespace

TEST(PaceGoals, GentleLetsASixWordAMinuteBeginnerTypeFourWordsInFive) {
  for (unsigned seed : kWordSeeds) {
    const TypistGame game = playWithTypist(PaceKind::gentle, 6, 5 * kMinute, "", seed);
    EXPECT_FALSE(game.ended) << "seed " << seed;
    EXPECT_GE(game.typedShare(), 0.8)
        << "seed " << seed << ": " << game.typed << " of " << game.typed + game.landed;
  }
}

TEST(PaceGoals, RisingEndsEveryGameAndBetterTypistsLastLonger) {
  for (unsigned seed : kWordSeeds) {
    double lastLength = 0.0;
    for (double wpm : {20, 40, 60, 80, 100}) {
      const TypistGame game = playWithTypist(PaceKind::rising, wpm, 15 * kMinute, "", seed);
      EXPECT_TRUE(game.ended) << wpm << " WPM, seed " << seed;
      EXPECT_GT(game.playSeconds, lastLength) << wpm << " WPM, seed " << seed;
      lastLength = game.playSeconds;
    }
  }
}

TEST(PaceGoals, AdaptiveGivesEveryTypistAGameOfThreeToEightMinutes) {
  for (unsigned seed : kWordSeeds) {
    for (double wpm : {5, 6, 10, 20, 40, 60, 80, 100, 120}) {
      const TypistGame game = playWithTypist(PaceKind::adaptive, wpm, 30 * kMinute, "", seed);
      const std::string which =
          std::to_string(static_cast<int>(wpm)) + " WPM, seed " + std::to_string(seed);
      EXPECT_TRUE(game.ended) << which;
      EXPECT_GE(game.playSeconds, 3 * kMinute) << which;
      // A game ends only once some twenty words have landed: under about ten
      // words a minute, three in five typed would take longer than eight
      // minutes, so the slowest get a little longer and about two words in five.
      const bool slowest = wpm < 10;
      EXPECT_LE(game.playSeconds, (slowest ? 8.5 : 8.0) * kMinute) << which;
      EXPECT_GE(game.typedShare(), slowest ? 0.38 : 0.6)
          << which << ": " << game.typed << " of " << game.typed + game.landed;
    }
  }
}

TEST(PaceGoals, AdaptiveStartsFromAFastHistoryWithoutAWarmUp) {
  // Five games at 80 words a minute: the first minute already asks more
  // than a newcomer's, and the game still lasts its three minutes and more.
  // Written before the seed column: an older history counts as much.
  std::string history = std::string(kHistoryHeaderBeforeSeed) + "\n";
  for (int i = 0; i < 5; ++i) {
    history += "2027-01-0" + std::to_string(i + 1) +
               "T10:00:00+00:00,300,1000,120,10,2000,80.0,95.0,adaptive,,words.txt,,\n";
  }
  const TypistGame fromHistory = playWithTypist(PaceKind::adaptive, 80, kMinute, history);
  const TypistGame newcomer = playWithTypist(PaceKind::adaptive, 80, kMinute);
  EXPECT_GT(fromHistory.spawned, newcomer.spawned);
  const TypistGame whole = playWithTypist(PaceKind::adaptive, 80, 30 * kMinute, history);
  EXPECT_TRUE(whole.ended);
  EXPECT_GE(whole.playSeconds, 3 * kMinute);
  EXPECT_LE(whole.playSeconds, 8 * kMinute);
  EXPECT_GE(whole.typedShare(), 0.6);
}
