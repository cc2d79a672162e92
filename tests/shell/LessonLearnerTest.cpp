// Simulated learners through whole runs of lessons, on the game's own clock.
#include <gtest/gtest.h>

#include "SimulatedLearner.h"
#include "shell/LessonRule.h"

namespace {

struct LayoutCase {
  const char* layout;
  const char* list;
  std::size_t withinLessons;  // docs/performance.md's most, with room to spare
};

TEST(LessonLearner, ALearnerImprovingWithPracticeReachesEveryLetter) {
  const LayoutCase cases[] = {{"us", "words.txt", 400},
                              {"fr", "words-fr.txt", 600},
                              {"de", "words-de.txt", 600},
                              {"es", "words-es.txt", 600}};
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.layout);
    const LessonKeyOrder order = *lessonKeyOrder(c.layout);
    const LearnerRun run =
        runLearner(LearnerModel{}, c.layout, shippedListWords(c.list), c.withinLessons, 1);
    EXPECT_EQ(run.finalLearned, order.letters.size()) << "after " << run.lessons << " lessons";
    EXPECT_FALSE(run.stageEverShrank);
    // Each letter in its own lesson or later: one at a time.
    for (std::size_t at = order.firstStage + 1; at < run.lessonOfLetter.size(); ++at) {
      EXPECT_GT(run.lessonOfLetter[at], run.lessonOfLetter[at - 1]);
    }
  }
}

TEST(LessonLearner, AMasherNeverGetsASecondStage) {
  LearnerModel masher;
  masher.masher = true;
  for (const char* layout : {"us", "fr"}) {
    const LearnerRun run = runLearner(masher, layout, shippedListWords("words.txt"), 300, 2);
    EXPECT_EQ(run.finalLearned, lessonKeyOrder(layout)->firstStage) << layout;
  }
}

TEST(LessonLearner, AKeyGettingWorseNeverLosesALetter) {
  LearnerModel worsening;
  const LessonKeyOrder order = *lessonKeyOrder("us");
  worsening.worseningKey = order.letters[9];  // a letter learned in a few lessons
  const LearnerRun run = runLearner(worsening, "us", shippedListWords("words.txt"), 300, 3);
  EXPECT_FALSE(run.stageEverShrank);
  // The worsening key is learned, then holds every letter after it back.
  EXPECT_GE(run.finalLearned, 10u);
  EXPECT_LT(run.finalLearned, order.letters.size());
}

TEST(LessonLearner, AFasterTargetTakesMoreLessons) {
  const std::vector<std::string> words = shippedListWords("words.txt");
  const LearnerRun easy = runLearner(LearnerModel{}, "us", words, 400, 4, 15.0);
  const LearnerRun hard = runLearner(LearnerModel{}, "us", words, 400, 4, 40.0);
  ASSERT_GT(hard.lessonOfLetter.size(), 8u);
  EXPECT_GT(hard.lessonOfLetter[8], easy.lessonOfLetter[8]);
}

}  // namespace
