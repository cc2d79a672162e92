/*
 * Checks that a tally copies its counts into the GameState it was built on, and how it charges for
 * a special word.
 */
#include <gtest/gtest.h>

#include "shell/ScoreTally.h"

TEST(ScoreTally, MirrorsEveryCountIntoGameState) {
  GameState state;
  ScoreTally tally(state);
  tally.addWord(3);
  tally.addWord(5);
  tally.countSpawn();
  EXPECT_EQ(state.score, 8);
  EXPECT_EQ(state.correctCount, 2);
  EXPECT_EQ(state.wordCount, 1);
  tally.reset();
  EXPECT_EQ(state.score, 0);
  EXPECT_EQ(state.correctCount, 0);
  EXPECT_EQ(state.wordCount, 0);
  EXPECT_EQ(tally.score + tally.correctCount + tally.wordCount, 0);
}

TEST(ScoreTally, SpecialWordChargesHalfTheLengthOnlyWhenAffordable) {
  struct Case {
    // Half the length is rounded down: 10 less 7/2 leaves 7. A score of 2 cannot pay the 3 for
    // length 6 and stays at 2.
    int score, length, expected;
  } cases[] = {{10, 7, 7}, {2, 6, 2}, {3, 6, 0}, {0, 1, 0}, {5, 0, 5}};
  for (const Case& c : cases) {
    GameState state;
    ScoreTally tally(state);
    if (c.score) tally.addWord(c.score);
    tally.chargeSpecialWord(c.length);
    EXPECT_EQ(state.score, c.expected) << c.score << " - " << c.length << "/2";
    EXPECT_EQ(state.correctCount, c.score ? 1 : 0) << "the charge never counts a word";
  }
}
