// lessons.txt: written whole, read back, and a torn or foreign file refused.
#include <gtest/gtest.h>

#include "data/LessonFile.h"

namespace {

// Covers the special forms of a press: -1 millis is written as "-", and the flag becomes "r" or
// "w". "E" has no presses at all, and its line must still be written and read.
LessonStore sampleStore() {
  LessonStore store;
  LessonLayoutStage us{"us", 9, {}};
  us.keys.push_back({"A", {{-1, true}, {412, true}, {1003, false}}});
  us.keys.push_back({"E", {}});
  LessonLayoutStage fr{"fr", 8, {}};
  fr.keys.push_back({"Q", {{250, true}}});
  fr.keys.push_back({"É", {{-1, false}}});
  store.layouts = {us, fr};
  return store;
}

// Returns nothing because the ASSERT macros need a void function. A failed one leaves only this
// helper, before an index could run past the shorter list; the calling test goes on.
void expectSame(const LessonStore& a, const LessonStore& b) {
  ASSERT_EQ(a.layouts.size(), b.layouts.size());
  for (std::size_t i = 0; i < a.layouts.size(); ++i) {
    EXPECT_EQ(a.layouts[i].layout, b.layouts[i].layout);
    EXPECT_EQ(a.layouts[i].learned, b.layouts[i].learned);
    ASSERT_EQ(a.layouts[i].keys.size(), b.layouts[i].keys.size());
    for (std::size_t k = 0; k < a.layouts[i].keys.size(); ++k) {
      const LessonKeyPresses& x = a.layouts[i].keys[k];
      const LessonKeyPresses& y = b.layouts[i].keys[k];
      EXPECT_EQ(x.letter, y.letter);
      ASSERT_EQ(x.recent.size(), y.recent.size());
      for (std::size_t p = 0; p < x.recent.size(); ++p) {
        EXPECT_EQ(x.recent[p].millis, y.recent[p].millis);
        EXPECT_EQ(x.recent[p].right, y.recent[p].right);
      }
    }
  }
}

TEST(LessonFile, WritesEveryLayoutAndReadsItBack) {
  const std::string text = lessonFileText(sampleStore());
  EXPECT_EQ(text,
            "vortle lessons 1\n"
            "stage us 9\n"
            "key us A -r 412r 1003w\n"
            "key us E\n"
            "stage fr 8\n"
            "key fr Q 250r\n"
            "key fr É -w\n"
            "end\n");
  // Filled beforehand, so the check below proves that a successful read clears it.
  std::string problem = "left over";
  const std::optional<LessonStore> read = readLessonFile(text, problem);
  ASSERT_TRUE(read) << problem;
  EXPECT_TRUE(problem.empty());
  expectSame(*read, sampleStore());
  EXPECT_EQ(read->find("fr")->learned, 8u);
  EXPECT_EQ(read->find("de"), nullptr);
}

TEST(LessonFile, KeepsOnlyTheLatestPressesAndCapsASlowOne) {
  LessonStore store;
  LessonLayoutStage stage{"us", 7, {}};
  LessonKeyPresses key{"A", {}};
  // Times 0 to 24 mark the order of the presses. The last one, i = 24, is even and so counts as
  // right.
  for (int i = 0; i < 25; ++i) key.recent.push_back({i, i % 2 == 0});
  // The cap must be applied on writing, since the reader refuses a time that is too long, such as
  // "60001r", instead of lowering it.
  key.recent.back().millis = 10 * kLessonMaxMillis;
  stage.keys.push_back(key);
  store.layouts.push_back(stage);
  std::string problem;
  const std::optional<LessonStore> read = readLessonFile(lessonFileText(store), problem);
  ASSERT_TRUE(read) << problem;
  const std::vector<LessonPress>& kept = read->layouts[0].keys[0].recent;
  ASSERT_EQ(kept.size(), kLessonPressesKept);
  // The first five presses, 0 to 4, are gone: the oldest are dropped, not the newest.
  EXPECT_EQ(kept.front().millis, 5);
  EXPECT_EQ(kept.back().millis, kLessonMaxMillis);
  EXPECT_TRUE(kept.back().right);
}

TEST(LessonFile, ReadsWindowsLineEndsAndAnEmptyStore) {
  std::string problem;
  EXPECT_TRUE(readLessonFile("vortle lessons 1\r\nstage us 7\r\nkey us A 5r\r\nend\r\n", problem))
      << problem;
  // A store without layouts is valid, unlike an empty file: the first line and "end" must still be
  // there.
  const std::optional<LessonStore> empty = readLessonFile("vortle lessons 1\nend\n", problem);
  ASSERT_TRUE(empty) << problem;
  EXPECT_TRUE(empty->layouts.empty());
}

TEST(LessonFile, RefusesATornOrForeignFileSayingWhy) {
  const std::string good = lessonFileText(sampleStore());
  // The closing "end" line with its line feed is what tells a whole file from a torn one, so
  // losing that one byte is enough to refuse it. Nothing is repaired: a repeated stage or key, a
  // time without "r" or "w", or too many presses refuses the whole file. The last case is complete
  // up to "end", but its padding takes it over kLessonFileMaxBytes.
  const std::string cases[] = {
      "",
      "vortle lessons 1\n",
      good.substr(0, good.size() - 1),         // the last line feed lost
      good.substr(0, good.size() / 2),         // cut mid-file
      "vortle lessons 2\nend\n",               // a later version's
      "score,initials\n1,ABC\n",               // some other file
      "vortle lessons 1\nkey us A 5r\nend\n",  // a key before its stage
      "vortle lessons 1\nstage us 7\nstage us 9\nend\n",
      "vortle lessons 1\nstage us seven\nend\n",
      "vortle lessons 1\nstage us -1\nend\n",
      "vortle lessons 1\nstage us 99999999999\nend\n",
      "vortle lessons 1\nstage US 7\nend\n",
      "vortle lessons 1\nstage us 7\nkey us AB 5r\nend\n",
      "vortle lessons 1\nstage us 7\nkey us A 5x\nend\n",
      "vortle lessons 1\nstage us 7\nkey us A 5\nend\n",
      "vortle lessons 1\nstage us 7\nkey us A r\nend\n",
      "vortle lessons 1\nstage us 7\nkey us A 60001r\nend\n",
      "vortle lessons 1\nstage us 7\nkey us A 1r\nkey us A 2r\nend\n",
      "vortle lessons 1\nstage us 7\nkey us A 1r 1r 1r 1r 1r 1r 1r 1r 1r 1r 1r 1r 1r 1r 1r 1r 1r "
      "1r 1r 1r 1r\nend\n",
      "vortle lessons 1\nstage us 7\nkey us \xff 1r\nend\n",
      "vortle lessons 1\nwhat\nend\n",
      "vortle lessons 1\nend\nstage us 7\n",
      "vortle lessons 1\nend\n" + std::string(kLessonFileMaxBytes, '\n'),
  };
  for (const std::string& text : cases) {
    // Names the failing case, cut to 80 characters because the padded one is very long.
    SCOPED_TRACE(text.substr(0, 80));
    std::string problem;
    const std::optional<LessonStore> read = readLessonFile(text, problem);
    EXPECT_FALSE(read);
    EXPECT_FALSE(problem.empty());
  }
}

}  // namespace
