#include "ui/ProgressPage.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "DrawRecorder.h"

namespace {

// A page whose pictures have known ids, in place of a picture folder.
class ProgressPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    table["E"] = 50;
    table[""] = 51;  // the space tile
    table["red"] = 52;
    table["orange"] = 53;
    table["C"] = 54;
    table["A"] = 55;
    table["T"] = 56;
    page.emplace(table);
    page->page = 100;
    page->emptyPage = 101;
    for (std::size_t d = 0; d < 10; ++d) page->digits[d] = static_cast<TextureId>(200 + d);
    page->dot = 210;
    for (std::size_t b = 0; b < 4; ++b) page->bars[b] = static_cast<TextureId>(300 + b);
    page->bestLine = 400;
    page->bestLabel = 401;
    page->open = true;
  }

  std::vector<DrawCall> drawn() {
    drawRecord().clearCalls();
    page->draw();
    return drawRecord().calls;
  }

  static bool has(const std::vector<DrawCall>& calls, DrawCall call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  }

  TextureTable table;
  std::optional<ProgressPage> page;
};

}  // namespace

TEST_F(ProgressPageTest, ClosedDrawsNothingAndNoHistoryDrawsTheFriendlyPage) {
  page->open = false;
  EXPECT_TRUE(drawn().empty());
  page->open = true;
  EXPECT_EQ(drawn(), (std::vector<DrawCall>{{101, 20, 20, 480, 480}}));
}

// Bars rise from the chart's floor in proportion to the speed, against a
// scale whose top is the first round number the best speed does not pass;
// their colour is the game's accuracy band.
TEST_F(ProgressPageTest, ChartBarsAndTheBestLineStandInProportion) {
  page->view.hasGames = true;
  page->view.chart = {{10.0, 96.0}, {20.0, 85.0}, {40.0, 70.0}, {30.0, 69.9}};
  page->view.bestWpm = 40.0;  // a scale of 0 to 40: 148 rows
  const auto calls = drawn();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), (DrawCall{100, 20, 20, 480, 480})) << "the page first";
  EXPECT_TRUE(has(calls, {300, 60, 263, 12, 37})) << describe(calls);
  EXPECT_TRUE(has(calls, {301, 74, 226, 12, 74})) << describe(calls);
  EXPECT_TRUE(has(calls, {302, 88, 152, 12, 148})) << describe(calls);
  EXPECT_TRUE(has(calls, {303, 102, 189, 12, 111})) << describe(calls);
  EXPECT_TRUE(has(calls, {400, 60, 151, 420, 3})) << "the best line at the top bar";
  // The scale's top, 40, right-aligned to x 36 of the page.
  EXPECT_TRUE(has(calls, {204, 28, 152, 14, 20})) << describe(calls);
  EXPECT_TRUE(has(calls, {200, 42, 152, 14, 20})) << describe(calls);
}

TEST_F(ProgressPageTest, LatestGameKeysAndWordsDrawWhereThePageLeavesRoom) {
  page->view.hasGames = true;
  page->view.wpm = 42.5;
  page->view.seconds = 125;
  page->view.missedKeys = {{"E", 3}, {" ", 12}};
  page->view.wordsAway = {"CAT"};
  const auto calls = drawn();
  // 42.5: three digits and a dot, 50 px, centred in the first 92-px column.
  EXPECT_TRUE(has(calls, {204, 61, 100, 14, 20})) << describe(calls);
  EXPECT_TRUE(has(calls, {202, 75, 100, 14, 20}));
  EXPECT_TRUE(has(calls, {210, 89, 100, 8, 20}));
  EXPECT_TRUE(has(calls, {205, 97, 100, 14, 20}));
  // 2:05 of play: the colon is the dot twice, 8 px apart.
  EXPECT_TRUE(has(calls, {210, 443, 100, 8, 20})) << describe(calls);
  EXPECT_TRUE(has(calls, {210, 443, 92, 8, 20}));
  // The keys on red blocks, 88 px apart, each count beside its tile.
  EXPECT_TRUE(has(calls, {52, 50, 330, 23, 25}));
  EXPECT_TRUE(has(calls, {50, 50, 330, 23, 25}));
  EXPECT_TRUE(has(calls, {203, 78, 332, 14, 20}));
  EXPECT_TRUE(has(calls, {51, 138, 330, 23, 25})) << "the space bar's tile";
  EXPECT_TRUE(has(calls, {201, 166, 332, 14, 20}));
  EXPECT_TRUE(has(calls, {202, 180, 332, 14, 20}));
  // CAT that got away, on an orange block, in the first row.
  EXPECT_TRUE(has(calls, {53, 40, 386, 69, 25}));
  EXPECT_TRUE(has(calls, {54, 40, 386, 23, 25}));
  EXPECT_TRUE(has(calls, {56, 86, 386, 23, 25}));
}

// Words that do not fit the row go to the next; what the three rows cannot
// hold is left out, never drawn past the page.
TEST_F(ProgressPageTest, WordsThatGotAwayWrapAndStopAtThePagesEdge) {
  page->view.hasGames = true;
  page->view.wordsAway.assign(30, "CATCATCAT");  // 207 px each: two a row
  const auto calls = drawn();
  int blocks = 0;
  for (const DrawCall& call : calls) {
    if (call.texture != 53) continue;
    ++blocks;
    EXPECT_LE(call.x + call.w, 480) << describe(calls);
    EXPECT_LE(call.y + call.h, 500);
  }
  EXPECT_EQ(blocks, 6);
}
