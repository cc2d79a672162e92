// The lessons' stage as --progress tells it.
#include <gtest/gtest.h>

#include "shell/LessonReport.h"
#include "shell/LessonRule.h"

namespace {

// Fills a store by hand and compares the whole report, one line for each layout whose stage fits
// its key order; an empty store gives empty text.
TEST(LessonReport, EachLayoutsLettersFocusAndNextLetter) {
  LessonStore store;
  EXPECT_EQ(lessonStageReport(store, 0.8), "");
  LessonLayoutStage us{"us", 8, {}};
  for (const char* letter : {"A", "S", "D", "F", "J", "K", "L", "E"}) {
    us.keys.push_back({letter, std::vector<LessonPress>(20, LessonPress{300, true})});
  }
  // Every us key meets the 0.8 s target, so the focus is decided by what is left over: 20 ms for F
  // against 500 ms for the others.
  us.keys[3].recent.assign(20, LessonPress{780, true});  // F: least to spare
  store.layouts.push_back(us);
  LessonLayoutStage fr = firstLessonStage(*lessonKeyOrder("fr"));
  // No presses are kept for fr, so its keys are all alike and the newest, Ù, is the focus.
  fr.learned = lessonKeyOrder("fr")->letters.size();
  store.layouts.push_back(fr);
  store.layouts.push_back({"de", 2, {}});  // does not fit: left out
  EXPECT_EQ(lessonStageReport(store, 0.8),
            "Lessons on the us keyboard: 8 of 26 letters learned (A S D F J K L E); focus key F; "
            "next letter O\n"
            "Lessons on the fr keyboard: 36 of 36 letters learned (Q S D F J K L M E A I R U T N O "
            "C P V G H B X Z W Y É È À Ê Ç Â Î Ô Û Ù); focus key Ù; next letter none, every letter "
            "is learned\n");
}

}  // namespace
