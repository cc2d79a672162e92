// Practise my misses: the words that got away, then words rich in the keys missed most.
#include <gtest/gtest.h>

#include <map>

#include "shell/PracticeWords.h"

namespace {

// Feeds hand-made game summaries, oldest first, to practiceWordsOf and checks its two lists, then
// drives a WordQueue by hand. The lists are compared in exact order, so a change in ranking or in
// the handling of duplicates shows here.
GameSummary gameMissing(std::vector<std::string> words,
                        std::vector<std::pair<std::string, std::int32_t>> keys = {}) {
  GameSummary game;
  game.missedWords = std::move(words);
  game.missedKeys = std::move(keys);
  return game;
}

TEST(PracticeWords, TheLastTenGamesWordsEachAsOftenAsTheyGotAway) {
  std::vector<GameSummary> games;
  games.push_back(gameMissing({"TOO OLD"}));  // eleven games back
  games.push_back(gameMissing({"CAT", "SEA LION"}));
  for (int i = 0; i < 8; ++i) games.push_back(gameMissing({}));
  games.push_back(gameMissing({"CAT", "DOG"}, {{"Q", 1}}));
  // Q was missed once, so QUIZ scores 1/4; CAT holds no missed key and stays out of the rich
  // words.
  const PracticeWords practice = practiceWordsOf(games, {"QUIZ", "CAT"});
  EXPECT_EQ(practice.missed, (std::vector<std::string>{"CAT", "SEA LION", "CAT", "DOG"}));
  EXPECT_EQ(practice.rich, (std::vector<std::string>{"QUIZ"}));
}

TEST(PracticeWords, RichWordsHoldTheKeysMissedMostAndTheSpaceBarCounts) {
  // Counts add up over the games whatever the letter's case: Z is 5 + 1 = 6, Q 2, Space 3.
  std::vector<GameSummary> games{gameMissing({}, {{"Z", 5}, {"Space", 3}}),
                                 gameMissing({}, {{"Q", 2}, {"z", 1}})};
  // ZZZ is listed twice but may come out only once.
  const std::vector<std::string> list{"CAT", "ZZZ", "QUIZ", "PIZZA", "SEA LION", "DOG", "ZZZ"};
  const PracticeWords practice = practiceWordsOf(games, list);
  // ZZZ all Z (6 each); PIZZA 12/5; QUIZ (2+6)/4; SEA LION 3/8; CAT and DOG nothing.
  EXPECT_EQ(practice.rich, (std::vector<std::string>{"ZZZ", "PIZZA", "QUIZ", "SEA LION"}));
  EXPECT_TRUE(practice.missed.empty());
  EXPECT_TRUE(practiceWordsOf({}, list).rich.empty());
}

TEST(PracticeWords, AQueueGivesItsWordsInOrderThenItsRepeatsRoundAndRound) {
  WordQueue queue;
  EXPECT_FALSE(queue.active());
  EXPECT_EQ(queue.take(), "");
  queue.words = {"CAT", "CAT", "DOG"};
  queue.repeat = {"A", "B", "C"};
  EXPECT_TRUE(queue.active());
  EXPECT_EQ(queue.take(), "CAT");
  EXPECT_EQ(queue.take(), "CAT");
  EXPECT_EQ(queue.take(), "DOG");
  std::map<std::string, int> seen;
  // Nine takes from three repeats are three full rounds; counting them leaves the order within a
  // round open.
  for (int i = 0; i < 9; ++i) ++seen[queue.take()];
  EXPECT_EQ(seen, (std::map<std::string, int>{{"A", 3}, {"B", 3}, {"C", 3}}));
  queue.clear();
  queue.words = {"ONE"};
  // The cleared repeats must not come back: after ONE the queue gives the empty string, not A, B
  // or C.
  EXPECT_EQ(queue.take(), "ONE");
  EXPECT_EQ(queue.take(), "");
}

}  // namespace
