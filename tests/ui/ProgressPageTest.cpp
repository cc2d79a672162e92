#include <gtest/gtest.h>

#include <algorithm>

#include "DrawRecorder.h"
#include "ui/ProgressPage.h"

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
    for (std::size_t b = 0; b < 4; ++b) page->bandMarks[b] = static_cast<TextureId>(310 + b);
    page->typingMark = 320;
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
// their colour and the mark under them are the game's accuracy band.
TEST_F(ProgressPageTest, ChartBarsAndTheBestLineStandInProportion) {
  page->view.hasGames = true;
  page->view.chart = {{10.0, 96.0}, {20.0, 85.0}, {40.0, 70.0}, {30.0, 69.9}};
  page->view.bestWpm = 40.0;  // a scale of 0 to 40: 136 rows
  const auto calls = drawn();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), (DrawCall{100, 20, 20, 480, 480})) << "the page first";
  EXPECT_TRUE(has(calls, {300, 60, 266, 12, 34})) << describe(calls);
  EXPECT_TRUE(has(calls, {301, 74, 232, 12, 68})) << describe(calls);
  EXPECT_TRUE(has(calls, {302, 88, 164, 12, 136})) << describe(calls);
  EXPECT_TRUE(has(calls, {303, 102, 198, 12, 102})) << describe(calls);
  // Each band's mark under its bar: a second cue beside the colour.
  EXPECT_TRUE(has(calls, {310, 60, 303, 12, 9})) << describe(calls);
  EXPECT_TRUE(has(calls, {311, 74, 303, 12, 9}));
  EXPECT_TRUE(has(calls, {312, 88, 303, 12, 9}));
  EXPECT_TRUE(has(calls, {313, 102, 303, 12, 9}));
  EXPECT_TRUE(has(calls, {400, 60, 163, 420, 3})) << "the best line at the top bar";
  // The scale's top, 40, right-aligned to x 36 of the page.
  EXPECT_TRUE(has(calls, {204, 28, 164, 14, 20})) << describe(calls);
  EXPECT_TRUE(has(calls, {200, 42, 164, 14, 20})) << describe(calls);
  for (const DrawCall& call : calls) EXPECT_NE(call.texture, 320u) << "no typing speed, no mark";
}

// Each game's typing speed is a mark across its bar's column, over the bar,
// and the scale reaches the fastest of them.
TEST_F(ProgressPageTest, TypingSpeedsAreMarksOnTheSameScale) {
  page->view.hasGames = true;
  page->view.chart = {{10.0, 96.0, 45.0}, {20.0, 85.0, 0.0}, {5.0, 50.0, 25.0}};
  page->view.bestWpm = 20.0;
  page->view.bestTypingWpm = 45.0;  // a scale of 0 to 50
  const auto calls = drawn();
  // 10 of 50: 27 rows; the marks at 45 (122 rows) and 25 (68), centred on the
  // column, half their height above the speed.
  EXPECT_TRUE(has(calls, {300, 60, 273, 12, 27})) << describe(calls);
  EXPECT_TRUE(has(calls, {320, 59, 176, 14, 5})) << describe(calls);
  EXPECT_TRUE(has(calls, {320, 87, 230, 14, 5})) << describe(calls);
  const auto marks = std::count_if(calls.begin(), calls.end(),
                                   [](const DrawCall& call) { return call.texture == 320; });
  EXPECT_EQ(marks, 2) << "none for a game without a typing speed";
  const auto lastBar = std::find_if(calls.rbegin(), calls.rend(), [](const DrawCall& call) {
    return call.texture >= 300 && call.texture <= 303;
  });
  const auto firstMark = std::find_if(calls.begin(), calls.end(),
                                      [](const DrawCall& call) { return call.texture == 320; });
  EXPECT_LT(lastBar.base() - calls.begin(), firstMark - calls.begin()) << "marks over the bars";
}

TEST_F(ProgressPageTest, LatestGameKeysAndWordsDrawWhereThePageLeavesRoom) {
  page->view.hasGames = true;
  page->view.typingWpm = 96.4;
  page->view.wpm = 42.5;
  page->view.seconds = 125;
  page->view.missedKeys = {{"E", 3}, {" ", 12}};
  page->view.wordsAway = {"CAT"};
  page->spaceKey = 500;
  const auto calls = drawn();
  // 96.4, the typing speed, centred in the first 73-px column.
  EXPECT_TRUE(has(calls, {209, 51, 100, 14, 20})) << describe(calls);
  EXPECT_TRUE(has(calls, {206, 65, 100, 14, 20}));
  EXPECT_TRUE(has(calls, {210, 79, 100, 8, 20}));
  EXPECT_TRUE(has(calls, {204, 87, 100, 14, 20}));
  // 42.5, the whole game's speed: three digits and a dot, 50 px, in the second.
  EXPECT_TRUE(has(calls, {204, 124, 100, 14, 20})) << describe(calls);
  EXPECT_TRUE(has(calls, {202, 138, 100, 14, 20}));
  EXPECT_TRUE(has(calls, {210, 152, 100, 8, 20}));
  EXPECT_TRUE(has(calls, {205, 160, 100, 14, 20}));
  // 2:05 of play, in the sixth: the colon is the dot twice, 8 px apart.
  EXPECT_TRUE(has(calls, {210, 430, 100, 8, 20})) << describe(calls);
  EXPECT_TRUE(has(calls, {210, 430, 92, 8, 20}));
  // The keys on red blocks, 88 px apart, each count beside its tile.
  EXPECT_TRUE(has(calls, {52, 50, 330, 23, 25}));
  EXPECT_TRUE(has(calls, {50, 50, 330, 23, 25}));
  EXPECT_TRUE(has(calls, {203, 78, 332, 14, 20}));
  // The space bar by its name, on a key of its own, its count after it.
  EXPECT_TRUE(has(calls, {500, 138, 330, 44, 25})) << describe(calls);
  EXPECT_FALSE(has(calls, {51, 138, 330, 23, 25})) << "no blank tile for it";
  EXPECT_TRUE(has(calls, {201, 187, 332, 14, 20})) << describe(calls);
  EXPECT_TRUE(has(calls, {202, 201, 332, 14, 20}));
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
