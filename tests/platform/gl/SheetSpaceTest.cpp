#include <gtest/gtest.h>

#include <vector>

#include "platform/gl/SheetSpace.h"

namespace {

TEST(SheetSpaceTest, FillsShelvesLeftToRightThenOpensANewSheet) {
  SheetSpace space;
  const std::int32_t w = 460, h = 25;  // a word of twenty letters
  std::vector<SheetPlace> places;
  for (int i = 0; i < 5; ++i) places.push_back(space.take(w, h));
  // Two to a shelf, two shelves to a sheet.
  const std::int32_t expected[5][3] = {{0, 0, 0}, {0, w, 0}, {0, 0, 31}, {0, w, 31}, {1, 0, 0}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(places[i].sheet, expected[i][0]) << i;
    EXPECT_EQ(places[i].x, expected[i][1]) << i;
    EXPECT_EQ(places[i].y, expected[i][2]) << i;
    EXPECT_EQ(places[i].width, w);
    EXPECT_EQ(places[i].height, h);
  }
}

TEST(SheetSpaceTest, ReusesFreedGapsAndReportsAnEmptiedSheet) {
  SheetSpace space;
  const SheetPlace a = space.take(300, 25), b = space.take(300, 25), c = space.take(300, 25);
  EXPECT_FALSE(space.giveBack(b));
  // A narrower picture fits the gap b left; a wider one does not.
  const SheetPlace narrow = space.take(200, 20);
  EXPECT_EQ(narrow.x, 300);
  EXPECT_EQ(narrow.y, 0);
  const SheetPlace wide = space.take(400, 25);
  EXPECT_EQ(wide.y, 31);
  EXPECT_FALSE(space.giveBack(a));
  EXPECT_FALSE(space.giveBack(c));
  EXPECT_FALSE(space.giveBack(narrow));
  EXPECT_TRUE(space.giveBack(wide));
  EXPECT_FALSE(space.giveBack(wide));  // twice: nothing there any more
  EXPECT_EQ(space.take(10, 10).sheet, 0);
}

TEST(SheetSpaceTest, RefusesWhatNoSheetCanTake) {
  SheetSpace space;
  const std::int32_t sizes[][2] = {
      {SheetSpace::kWidth + 1, 10}, {10, SheetSpace::kShelfHeight + 1}, {0, 10}, {10, -1}};
  for (const auto& size : sizes) EXPECT_FALSE(space.take(size[0], size[1]).valid());
  EXPECT_TRUE(space.take(SheetSpace::kWidth, SheetSpace::kShelfHeight).valid());
}

}  // namespace
