// A lesson's presses put to the keys the words asked for, timed within a word.
#include <gtest/gtest.h>

#include "shell/LessonRecorder.h"

namespace {

// Feeds single presses to a LessonRecorder, with the clock given as plain seconds, and checks two
// results: the per-key history written into the stage, and the recorder's own totals. The stage
// gains an entry at a key's first press, so its keys stand in the order they were asked for. The
// totals run on until startLesson clears them together with the previous press.
TEST(LessonRecorder, TimesEachKeyFromTheWordsPreviousKeyAndNeverTheFirst) {
  LessonLayoutStage stage{"us", 7, {}};
  LessonRecorder recorder;
  recorder.keyTyped(stage, "S", "s", 10.0, true);  // a long wait before the word: untimed
  recorder.keyTyped(stage, "A", "a", 10.4, false);
  recorder.keyTyped(stage, "D", "f", 11.0, false);  // wrong: put to D, the key asked for
  recorder.otherKey(11.3);                          // Backspace
  // Timed from the Backspace at 11.3, so 200 ms, and not 500 ms from the wrong press at 11.0.
  recorder.keyTyped(stage, "D", "d", 11.5, false);
  recorder.keyTyped(stage, "A", "A", 30.0, true);  // the next word
  ASSERT_EQ(stage.keys.size(), 3u);
  EXPECT_EQ(stage.keys[0].letter, "S");
  EXPECT_EQ(stage.keys[0].recent[0].millis, -1);
  EXPECT_EQ(stage.keys[1].letter, "A");
  EXPECT_EQ(stage.keys[1].recent[0].millis, 400);
  EXPECT_EQ(stage.keys[1].recent[1].millis, -1);
  EXPECT_TRUE(stage.keys[1].recent[1].right);
  EXPECT_EQ(stage.keys[2].letter, "D");
  ASSERT_EQ(stage.keys[2].recent.size(), 2u);
  EXPECT_FALSE(stage.keys[2].recent[0].right);
  EXPECT_EQ(stage.keys[2].recent[0].millis, 600);
  EXPECT_TRUE(stage.keys[2].recent[1].right);
  EXPECT_EQ(stage.keys[2].recent[1].millis, 200);
  EXPECT_EQ(recorder.right, 4u);
  EXPECT_EQ(recorder.wrong, 1u);
  // Only right presses with a time are summed: A's 0.4 s and D's 0.2 s. The miss keeps its 600 ms
  // in D's history but adds nothing here.
  EXPECT_EQ(recorder.timedPresses, 2u);
  EXPECT_NEAR(recorder.timedSeconds, 0.6, 1e-9);
}

TEST(LessonRecorder, KeysMashedIntoAWrongTextCountForNothing) {
  LessonLayoutStage stage{"us", 7, {}};
  LessonRecorder recorder;
  recorder.keyTyped(stage, "A", "a", 1.0, true);
  recorder.keyTyped(stage, "S", "j", 1.1, false);
  for (int i = 0; i < 30; ++i) recorder.keyTyped(stage, "", "k", 1.2 + 0.05 * i, false);
  ASSERT_EQ(stage.keys.size(), 2u);
  EXPECT_EQ(stage.keys[1].recent.size(), 1u);
  EXPECT_EQ(recorder.right + recorder.wrong, 2u);
  recorder.startLesson();
  EXPECT_EQ(recorder.right + recorder.wrong, 0u);
  EXPECT_FALSE(recorder.previousPress);
}

}  // namespace
