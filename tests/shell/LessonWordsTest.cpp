// A lesson's words: learned letters only, enough different ones, the focus key in most.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "SimulatedLearner.h"
#include "base/GlyphSet.h"
#include "base/Utf8.h"
#include "shell/LessonKeys.h"
#include "shell/LessonRule.h"
#include "shell/LessonWords.h"

namespace {

// Checks the choice of a lesson's words in its steps: wordsOfLetters filters the list,
// countLetterPairs and madeUpWord supply more words when too few remain, and chooseLessonWords
// draws the lesson from both. Random generators have fixed seeds, so a failure repeats. This
// helper is the common check that a word is typable: it compares capitals, so case does not
// matter, and refuses an empty word.
bool onlyLearned(const std::string& word, const std::vector<std::string>& learned) {
  // Steps by whole characters, since a letter such as É takes more than one byte in UTF-8.
  for (std::size_t at = 0; at < word.size(); at += characterLength(word, at)) {
    const std::string letter = capitalOf(characterAt(word, at));
    if (std::find(learned.begin(), learned.end(), letter) == learned.end()) return false;
  }
  return !word.empty();
}

struct ListCase {
  const char* file;
  const char* layout;
};

// Every stage of every layout with every shipped list, the focus on the
// newest letter and on the first: what the lesson asks of its words holds.
TEST(LessonWords, EveryStageOfEveryShippedListHoldsToTheRules) {
  // The last two pairs cross a list with another language's keyboard, where fewer of its words may
  // be typable at a given stage.
  const ListCase lists[] = {{"words.txt", "us"},    {"words.txt", "uk"},    {"words-fr.txt", "fr"},
                            {"words-de.txt", "de"}, {"words-es.txt", "es"}, {"words.txt", "fr"},
                            {"words-fr.txt", "us"}};
  for (const ListCase& list : lists) {
    const std::vector<std::string> words = shippedListWords(list.file);
    ASSERT_GT(words.size(), 300u) << list.file;
    const LessonKeyOrder order = *lessonKeyOrder(list.layout);
    // Seeded afresh for each list, so one list's result does not depend on the lists before it.
    std::mt19937 random(7);
    for (std::size_t learnedCount = order.firstStage; learnedCount <= order.letters.size();
         ++learnedCount) {
      // The learned letters are always a prefix of the layout's order, which makes back() the
      // newest letter.
      const std::vector<std::string> learned(order.letters.begin(),
                                             order.letters.begin() + learnedCount);
      for (const std::string& focus : {learned.back(), learned.front()}) {
        SCOPED_TRACE(std::string(list.file) + " on " + list.layout + ", " +
                     std::to_string(learnedCount) + " letters, focus " + focus);
        const LessonWordChoice choice = chooseLessonWords(words, learned, focus, random);
        ASSERT_EQ(choice.words.size(), kLessonWords);
        std::size_t holding = 0;
        for (const std::string& word : choice.words) {
          EXPECT_TRUE(onlyLearned(word, learned)) << word;
          if (wordHolds(word, focus)) ++holding;
        }
        EXPECT_GE(holding, 12u);
        EXPECT_GE(choice.different, kLessonMinDifferentWords);
        const std::set<std::string> different(choice.words.begin(), choice.words.end());
        // The choice's own count covers the words there were to draw from, while this set holds
        // only those drawn. A few may be missed by the draw, hence the allowance of three.
        EXPECT_GE(different.size(), kLessonMinDifferentWords - 3);
      }
    }
  }
}

TEST(LessonWords, TheListsOwnWordsComeFirstAndMadeUpOnesOnlyToMakeUpTheNumber) {
  const std::vector<std::string> words = shippedListWords("words.txt");
  const std::vector<std::string> all = lessonKeyOrder("us")->letters;
  const std::vector<std::string> found = wordsOfLetters(words, all);
  // Words with a space, a digit or a hyphen are left out: those keys are not taught.
  for (const std::string& word : found) EXPECT_TRUE(onlyLearned(word, all)) << word;
  EXPECT_GT(found.size(), 250u);
  std::mt19937 random(3);
  const LessonWordChoice full = chooseLessonWords(words, all, "E", random);
  EXPECT_EQ(full.madeUp, 0u);
  for (const std::string& word : full.words) {
    EXPECT_NE(std::find(words.begin(), words.end(), word), words.end()) << word;
  }
  const LessonKeyOrder order = *lessonKeyOrder("us");
  const std::vector<std::string> first(order.letters.begin(),
                                       order.letters.begin() + order.firstStage);
  // With only the first stage's letters the list has too few words, so the count of different
  // words must be exactly the list's typable words plus the made-up ones.
  const LessonWordChoice start = chooseLessonWords(words, first, "A", random);
  EXPECT_GT(start.madeUp, 0u);
  EXPECT_EQ(start.madeUp + wordsOfLetters(words, first).size(), start.different);
}

TEST(LessonWords, ListWordsAreTakenInAnyCaseAndOnce) {
  const std::vector<std::string> learned{"A", "S", "D", "É"};
  // The second SAD is a repeat, but sad differs from it in case and is kept as written. "ADS "
  // falls out for its space and X for not being learned.
  EXPECT_EQ(wordsOfLetters({"SAD", "sad", "SAD", "ADS ", "DÉS", "DAS", "X", ""}, learned),
            (std::vector<std::string>{"SAD", "sad", "DÉS", "DAS"}));
  // È is a letter of its own here: having learned É does not let DÈS in.
  EXPECT_EQ(wordsOfLetters({"SAD", "DÉDÉ", "DÈS"}, learned),
            (std::vector<std::string>{"SAD", "DÉDÉ"}));
}

TEST(LessonWords, MadeUpWordsFollowTheListsLetterPairs) {
  // In this list A is only ever followed by S, and S only by A.
  const std::vector<std::string> list{"ASAS", "SASA", "AS", "SA", "XYZ"};
  // ASAS holds the pair AS twice and SA once, SASA the other way round, and the words AS and SA
  // add one each: four of both.
  const LetterPairs pairs = countLetterPairs(list);
  EXPECT_EQ(pairs.counts.at("A").at("S"), 4u);
  EXPECT_EQ(pairs.counts.at("S").at("A"), 4u);
  std::mt19937 random(11);
  const std::vector<std::string> learned{"A", "S", "D"};
  std::set<std::size_t> lengths;
  for (int i = 0; i < 200; ++i) {
    const std::string word = madeUpWord(pairs, learned, "", random);
    lengths.insert(word.size());
    EXPECT_TRUE(onlyLearned(word, learned)) << word;
    // D follows nothing in the list: after D any learned letter may come.
    for (std::size_t at = 1; at < word.size(); ++at) {
      if (word[at - 1] == 'A') {
        EXPECT_EQ(word[at], 'S') << word;
      }
      if (word[at - 1] == 'S') {
        EXPECT_EQ(word[at], 'A') << word;
      }
    }
    // A focus letter must appear in the word even though the list has no pair that leads to D.
    EXPECT_NE(madeUpWord(pairs, learned, "D", random).find('D'), std::string::npos);
  }
  // The letters are one byte each, so sizes are letter counts; 200 words are enough here to meet
  // every length from two to six.
  EXPECT_EQ(lengths, (std::set<std::size_t>{2, 3, 4, 5, 6}));
}

// The words not given to the focus key go to the keys with fewest presses kept.
TEST(LessonWords, KeysShortOfPressesGetTheOtherWords) {
  const std::vector<std::string> words = shippedListWords("words.txt");
  const LessonKeyOrder order = *lessonKeyOrder("us");
  const std::vector<std::string> learned(order.letters.begin(),
                                         order.letters.begin() + order.firstStage);
  // One count for each learned letter, in the same order. All have enough presses except J, so any
  // extra words should go to J alone.
  std::vector<std::size_t> kept(learned.size(), kLessonMinPresses);
  kept[4] = 0;  // J
  std::mt19937 random(9);
  const LessonWordChoice choice = chooseLessonWords(words, learned, "A", random, kept);
  std::size_t js = 0;
  for (const std::string& word : choice.words) js += std::count(word.begin(), word.end(), 'J');
  EXPECT_GE(js, 8u);
  // The same seed without the counts gives the lesson to compare with, so that the added J's come
  // from the counts and not from another draw.
  std::mt19937 same(9);
  std::size_t without = 0;
  for (const std::string& word : chooseLessonWords(words, learned, "A", same).words) {
    without += std::count(word.begin(), word.end(), 'J');
  }
  EXPECT_GT(js, without);
}

TEST(LessonWords, OneSeedAlwaysGivesTheSameLesson) {
  const std::vector<std::string> words = shippedListWords("words-fr.txt");
  const LessonKeyOrder order = *lessonKeyOrder("fr");
  const std::vector<std::string> learned(order.letters.begin(), order.letters.begin() + 12);
  // Two generators with one seed must give equal lessons; the third, seeded differently, shows
  // that the draw does depend on the seed.
  std::mt19937 a(5), b(5), c(6);
  const std::vector<std::string> first = chooseLessonWords(words, learned, "R", a).words;
  EXPECT_EQ(first, chooseLessonWords(words, learned, "R", b).words);
  EXPECT_NE(first, chooseLessonWords(words, learned, "R", c).words);
}

}  // namespace
