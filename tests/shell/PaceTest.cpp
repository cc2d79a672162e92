// What each pace asks for, read straight from the pace.
#include <gtest/gtest.h>

#include "shell/Pace.h"

namespace {

PaceDemand demandOf(PaceKind kind, double playSeconds, double charactersRight = 0.0,
                    double recentWpm = 0.0) {
  Pace pace;
  pace.kind = kind;
  pace.recentWpm = recentWpm;
  // Play from the start, a second at a time, typing at an even rate.
  for (double t = 0.0; t < playSeconds; t += 1.0) {
    pace.update(t, playSeconds > 0 ? charactersRight * t / playSeconds : 0.0);
  }
  pace.update(playSeconds, charactersRight);
  return pace.now;
}

// Words a minute a demand asks for, counting both what comes and how fast.
double wordsPerMinute(const PaceDemand& demand) {
  return 60.0 / demand.secondsBetweenWords;
}

}  // namespace

TEST(Pace, NamesReadAsTheyAreWritten) {
  for (PaceKind kind : {PaceKind::gentle, PaceKind::normal, PaceKind::rising, PaceKind::adaptive}) {
    EXPECT_EQ(paceNamed(paceName(kind)), kind) << paceName(kind);
  }
  for (const char* unknown : {"fast", "", "Gentle", "normal ", "adaptive\n"}) {
    EXPECT_FALSE(paceNamed(unknown).has_value()) << '"' << unknown << '"';
  }
}

TEST(Pace, NormalIsTheGameAsItAlwaysWas) {
  for (double seconds : {0.0, 60.0, 600.0, 6000.0}) {
    const PaceDemand demand = demandOf(PaceKind::normal, seconds, seconds * 10);
    EXPECT_EQ(demand.fallSpeed, 100.0f) << seconds;
    EXPECT_EQ(demand.secondsBetweenWords, 5.0) << seconds;
  }
}

TEST(Pace, GentleIsSlowAndSteady) {
  for (double seconds : {0.0, 300.0, 3000.0}) {
    const PaceDemand demand = demandOf(PaceKind::gentle, seconds, seconds * 20);
    EXPECT_LE(demand.fallSpeed, 60.0f) << seconds;
    EXPECT_GE(demand.secondsBetweenWords, 7.5) << seconds;
    // Whole counted seconds: every gap is the one asked, never one shorter.
    EXPECT_EQ(demand.secondsBetweenWords, static_cast<int>(demand.secondsBetweenWords));
  }
}

TEST(Pace, RisingStartsAtNormalAndAsksAThirdMoreAfterThreeMinutes) {
  const PaceDemand start = demandOf(PaceKind::rising, 0.0);
  EXPECT_EQ(start.fallSpeed, 100.0f);
  EXPECT_EQ(start.secondsBetweenWords, 5.0);
  const PaceDemand later = demandOf(PaceKind::rising, 180.0);
  EXPECT_GE(later.fallSpeed, 1.3f * start.fallSpeed);
  EXPECT_GE(wordsPerMinute(later), 1.3 * wordsPerMinute(start));
  // And on: never slower, never two words in one counted second.
  double lastGap = start.secondsBetweenWords;
  for (double seconds = 0.0; seconds <= 3600.0; seconds += 60.0) {
    const PaceDemand demand = demandOf(PaceKind::rising, seconds);
    EXPECT_LE(demand.secondsBetweenWords, lastGap) << seconds;
    EXPECT_GE(demand.secondsBetweenWords, 1.0) << seconds;
    lastGap = demand.secondsBetweenWords;
  }
}

TEST(Pace, AdaptiveStartsFromTheHistoryAndNoFasterThanNormalForANewcomer) {
  const PaceDemand normal = demandOf(PaceKind::normal, 0.0);
  const PaceDemand newcomer = demandOf(PaceKind::adaptive, 0.0);
  EXPECT_LE(newcomer.fallSpeed, normal.fallSpeed);
  EXPECT_GE(newcomer.secondsBetweenWords, normal.secondsBetweenWords);
  const PaceDemand fast = demandOf(PaceKind::adaptive, 0.0, 0.0, 80.0);
  EXPECT_GT(wordsPerMinute(fast), wordsPerMinute(normal));
  const PaceDemand slow = demandOf(PaceKind::adaptive, 0.0, 0.0, 5.0);
  EXPECT_LT(wordsPerMinute(slow), wordsPerMinute(newcomer));
  EXPECT_LT(slow.fallSpeed, newcomer.fallSpeed);
}

// However short or long the list's words, a newcomer's first words come no
// more often than normal's and fall no faster.
TEST(Pace, ANewcomersAdaptivePaceIsNoFasterThanNormalForAnyList) {
  for (double charactersPerWord : {3.0, 6.35, 12.0}) {
    Pace pace;
    pace.kind = PaceKind::adaptive;
    pace.charactersPerWord = charactersPerWord;
    pace.update(0.0, 0.0);
    EXPECT_GE(pace.now.secondsBetweenWords, 5.0 - 1e-9) << charactersPerWord;
    EXPECT_LE(pace.now.fallSpeed, 100.0f) << charactersPerWord;
  }
}

TEST(Pace, AdaptiveFollowsTheSpeedOfTheLastHalfMinute) {
  Pace pace;
  pace.kind = PaceKind::adaptive;
  // Two minutes at 20 words a minute (100 characters a minute), then one at 60.
  double characters = 0.0;
  for (int second = 0; second <= 120; ++second) {
    pace.update(second, characters);
    characters += 100.0 / 60.0;
  }
  EXPECT_NEAR(pace.measuredWpm(), 20.0, 0.5);
  const double gapAt20 = pace.now.secondsBetweenWords;
  for (int second = 121; second <= 180; ++second) {
    characters += 300.0 / 60.0;
    pace.update(second, characters);
  }
  EXPECT_NEAR(pace.measuredWpm(), 60.0, 0.5);
  EXPECT_LT(pace.now.secondsBetweenWords, gapAt20 / 2.0);
  // A new game measures from its own start again.
  pace.update(0.0, 0.0);
  EXPECT_NEAR(pace.measuredWpm(), 7.0, 0.5);
}
