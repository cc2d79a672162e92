// The progress page's foot: the picture, the learned letters small, the focus and the next.
#include <gtest/gtest.h>

#include <algorithm>

#include "DrawRecorder.h"
#include "ui/LessonStrip.h"

namespace {

bool has(const std::vector<DrawCall>& calls, DrawCall call) {
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

TEST(LessonStrip, TheStageAsSmallTilesWithTheFocusAndTheNextLetter) {
  TextureTable table;
  table["A"] = 50;
  table["E"] = 51;
  table["O"] = 52;
  table["blue"] = 60;
  table["red"] = 61;
  table["white"] = 62;
  LessonStrip strip(table, 100);
  drawRecord().clearCalls();
  strip.draw();
  // With nothing learned the strip is its picture alone; that picture's corner, (30, 454), is the
  // base of the offsets below.
  EXPECT_EQ(drawRecord().calls, (std::vector<DrawCall>{{100, 30, 454, 460, 44}}));

  strip.learned = {"A", "E"};
  strip.focus = "E";
  strip.next = "O";
  drawRecord().clearCalls();
  strip.draw();
  const std::vector<DrawCall>& calls = drawRecord().calls;
  EXPECT_TRUE(has(calls, {50, 30 + 64, 454 + 24, 12, 13})) << describe(calls);
  EXPECT_TRUE(has(calls, {51, 30 + 76, 454 + 24, 12, 13})) << describe(calls);
  // The focus is looked for by its red backing and the next letter by its own texture; the order
  // of the calls is not checked.
  EXPECT_TRUE(has(calls, {61, 30 + 402, 454 + 23, 18, 20})) << describe(calls);
  EXPECT_TRUE(has(calls, {52, 30 + 438, 454 + 23, 18, 20})) << describe(calls);

  // Thirty-six letters narrow to fit their row.
  strip.learned.assign(36, "A");
  drawRecord().clearCalls();
  strip.draw();
  // At 12 pixels each, 36 letters would run from 64 to 496, across the focus tile at 402. At 9
  // they end at 388, and the last one starts at 64 + 35 * 9 = 379.
  EXPECT_TRUE(has(drawRecord().calls, {50, 30 + 64 + 35 * 9, 454 + 24, 9, 13}))
      << describe(drawRecord().calls);
}

}  // namespace
