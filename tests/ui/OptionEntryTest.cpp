/*
 * Checks a single menu option: the rectangle it keeps, the check mark it loads on creation and its
 * hit test. The draw recorder is shared by all tests, so those that look at texture ids reset it
 * first to make numbering start at 1.
 */
#include <gtest/gtest.h>

#include "DrawRecorder.h"
#include "ScratchFiles.h"
#include "ui/OptionEntry.h"

namespace {


TEST(OptionEntry, KeepsItsRectangleAndTakesTheCheckMarkSize) {
  ScratchDir dir{"ui"};
  writeTga("images/selected.tga", 7, 5);
  drawRecord().reset();
  // The bounds go in as left, right, top, bottom. The 7 by 5 file differs from the fallback size,
  // so a match proves the size was read from it.
  const OptionEntry entry("animals", 745, 767, 312, 329, true);
  EXPECT_EQ(entry.name, "animals");
  EXPECT_EQ(entry.left, 745);
  EXPECT_EQ(entry.right, 767);
  EXPECT_EQ(entry.top, 312);
  EXPECT_EQ(entry.bottom, 329);
  EXPECT_TRUE(entry.isSelected);
  EXPECT_EQ(entry.texture, 1u);
  EXPECT_EQ(entry.width, 7);
  EXPECT_EQ(entry.height, 5);
}

TEST(OptionEntry, EveryEntryLoadsItsOwnCheckMark) {
  ScratchDir dir{"ui"};
  writeTga("images/selected.tga", 7, 5);
  drawRecord().reset();
  const OptionEntry first("default", 745, 767, 286, 303, true);
  const OptionEntry second("animals", 745, 767, 312, 329, false);
  EXPECT_FALSE(second.isSelected);
  EXPECT_EQ(first.texture, 1u);
  EXPECT_EQ(second.texture, 2u);
  EXPECT_EQ(drawRecord().uploads.size(), 2u);
}

// A failed load is not an error: the entry stays usable with texture 0.
TEST(OptionEntry, MissingCheckMarkLeavesTextureZeroAndTwentyByFifteen) {
  ScratchDir dir{"ui"};  // no pictures at all
  drawRecord().reset();
  const OptionEntry entry("playMusicOption", 745, 767, 490, 507, true);
  EXPECT_EQ(entry.texture, 0u);
  EXPECT_EQ(entry.width, 20);
  EXPECT_EQ(entry.height, 15);
  EXPECT_TRUE(drawRecord().uploads.empty());
}

TEST(OptionEntry, ContainsIncludesEveryEdge) {
  ScratchDir dir{"ui"};
  const OptionEntry entry("animals", 745, 767, 312, 329, false);
  // Four corners, one inner point, then points one pixel outside.
  struct Case {
    std::int32_t x, y;
    bool inside;
  } cases[] = {
      {745, 312, true},  {767, 329, true},  {745, 329, true},  {767, 312, true},
      {756, 320, true},  {744, 312, false}, {768, 312, false}, {745, 311, false},
      {745, 330, false}, {744, 311, false}, {768, 330, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(entry.contains(c.x, c.y), c.inside) << "(" << c.x << ", " << c.y << ")";
  }
}

}  // namespace
