// The lesson mode from one lesson to the next: its store, its layout, its card.
#include <gtest/gtest.h>

#include "SimulatedLearner.h"
#include "base/Utf8.h"
#include "shell/Lessons.h"

namespace {

// Takes Lessons through its cycle: loadStore reads the kept text, chooseLayout picks up or begins
// that layout's stage, startLesson and keyTyped run a lesson, and finishLesson fills the card and
// may add a letter. Problems come back as text in the message argument, and practice goes on from
// a fresh stage.
TEST(Lessons, AMissingFileStartsQuietlyAndATornOneSaysSoAndStartsAgain) {
  Lessons lessons;
  // Starts with old text to show that a quiet load clears the message.
  std::string message = "old";
  lessons.loadStore("", false, message);
  EXPECT_TRUE(message.empty());
  lessons.chooseLayout("fr", message);
  EXPECT_TRUE(message.empty());
  EXPECT_EQ(lessons.stage().learned, 8u);
  EXPECT_EQ(lessons.upcoming(), "E");

  // The text has no closing end line, so none of it is used: the fr stage of 12 is dropped and fr
  // begins at 8 again.
  lessons.loadStore("vortle lessons 1\nstage fr 12\nkey fr Q 5", true, message);
  EXPECT_NE(message.find("lessons.txt"), std::string::npos) << message;
  EXPECT_NE(message.find("cut short"), std::string::npos) << message;
  lessons.chooseLayout("fr", message);
  EXPECT_EQ(lessons.stage().learned, 8u);
}

TEST(Lessons, EachLayoutKeepsItsOwnStageAndAnUnfitOneStartsAgain) {
  Lessons lessons;
  std::string message;
  lessons.loadStore("vortle lessons 1\nstage us 12\nstage fr 9\nkey fr E 300r\nstage de 3\nend\n",
                    true, message);
  // The de stage of 3 passes the reading and is only refused when that layout is chosen and
  // compared with its key order.
  ASSERT_TRUE(message.empty()) << message;
  lessons.chooseLayout("us", message);
  EXPECT_EQ(lessons.learned().size(), 12u);
  lessons.chooseLayout("fr", message);
  EXPECT_TRUE(message.empty());
  EXPECT_EQ(lessons.learned().back(), "E");
  lessons.chooseLayout("de", message);  // fewer than its resting keys
  EXPECT_FALSE(message.empty());
  EXPECT_EQ(lessons.stage().learned, 8u);
  // A layout without lessons falls back to us and finds the stage of 12 still there.
  lessons.chooseLayout("dvorak", message);
  EXPECT_EQ(lessons.order.layout, "us");
  EXPECT_EQ(lessons.stage().learned, 12u);
  // What is written reads back as it was.
  std::string problem;
  const std::optional<LessonStore> again = readLessonFile(lessons.storeText(), problem);
  ASSERT_TRUE(again) << problem;
  EXPECT_EQ(again->find("fr")->learned, 9u);
  EXPECT_EQ(again->find("de")->learned, 8u);
}

// Types one whole lesson without a mistake. The clock is the caller's and runs on, so a second
// lesson continues in time after the first. It returns void because ASSERT needs that, and a
// failed ASSERT leaves only this helper.
void typeLessonAt(Lessons& lessons, const std::vector<std::string>& words, double keySeconds,
                  double& clock) {
  lessons.startLesson(words);
  ASSERT_EQ(lessons.words.words.size(), 20u);
  for (std::string word = lessons.words.take(); !word.empty(); word = lessons.words.take()) {
    EXPECT_FALSE(lessons.lessonDone(1));
    // The wait before a word must not lower the speed, as a word's first key is not timed.
    clock += 2.0;
    for (std::size_t at = 0; at < word.size(); at += characterLength(word, at)) {
      const std::string letter = characterAt(word, at);
      lessons.keyTyped(letter, letter, clock, at == 0);
      clock += keySeconds;
    }
  }
  // Having taken every word is not enough: the lesson is done only when the count passed in is 0
  // too.
  EXPECT_FALSE(lessons.lessonDone(1));
  ASSERT_TRUE(lessons.lessonDone(0));
  lessons.finishLesson();
}

// Lessons typed all right and fast earn the next letter within two, on the
// card; typed slowly they earn nothing, every key short of the target.
TEST(Lessons, ALessonsCardTellsItsSpeedAccuracyKeysAndNewLetter) {
  const std::vector<std::string> words = shippedListWords("words.txt");
  for (const double keySeconds : {0.3, 1.5}) {
    SCOPED_TRACE(keySeconds);
    Lessons lessons;
    std::string message;
    lessons.chooseLayout("us", message);
    double clock = 100.0;
    typeLessonAt(lessons, words, keySeconds, clock);
    if (lessons.card.newLetter.empty()) typeLessonAt(lessons, words, keySeconds, clock);
    EXPECT_TRUE(lessons.cardOpen);
    EXPECT_FALSE(lessons.inLesson);
    EXPECT_DOUBLE_EQ(lessons.card.accuracy, 100.0);
    // At five characters a word the speed is 60 / (5 * keySeconds): 40 WPM at 0.3 s a key and 8
    // WPM at 1.5 s.
    EXPECT_NEAR(lessons.card.wpm, 12.0 / keySeconds, 1e-6);
    const bool fast = keySeconds < 0.8;
    EXPECT_EQ(lessons.card.newLetter, fast ? "E" : "");
    EXPECT_EQ(lessons.card.keys.size(), fast ? 8u : 7u);
    EXPECT_EQ(lessons.card.focus, fast ? "E" : lessons.focus());
    if (!fast) {
      for (const LessonKeyShown& key : lessons.card.keys) EXPECT_LT(key.closeness, 1.0) << key.letter;
    }
  }
}

}  // namespace
