// The lesson's card: its numbers, its tiles and each key's bar at their places.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "DrawRecorder.h"
#include "ui/LessonCard.h"

namespace {

class LessonCardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    table["A"] = 50;
    table["S"] = 51;
    table["E"] = 52;
    table["blue"] = 60;
    table["red"] = 61;
    table["green"] = 62;
    LessonCardPictures pictures;
    pictures.card = 100;
    pictures.newLetter = 101;
    for (std::size_t d = 0; d < 10; ++d) pictures.digits[d] = static_cast<TextureId>(200 + d);
    for (std::size_t b = 0; b < 4; ++b) pictures.bars[b] = static_cast<TextureId>(300 + b);
    card.emplace(table, pictures);
    card->open = true;
  }

  std::vector<DrawCall> drawn() {
    drawRecord().clearCalls();
    card->draw();
    return drawRecord().calls;
  }

  static bool has(const std::vector<DrawCall>& calls, DrawCall call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  }

  TextureTable table;
  std::optional<LessonCard> card;
};

TEST_F(LessonCardTest, ClosedDrawsNothing) {
  card->open = false;
  card->view.keys = {{"A", 1.0, true}};
  EXPECT_TRUE(drawn().empty());
}

TEST_F(LessonCardTest, SpeedAccuracyNewLetterFocusAndEachKeysBar) {
  card->view.wpm = 23.4;
  card->view.accuracy = 100.0;
  card->view.newLetter = "E";
  card->view.focus = "S";
  card->view.keys = {{"A", 1.0, true}, {"S", 0.5, false}, {"E", 0.0, false}};
  const std::vector<DrawCall> calls = drawn();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), (DrawCall{100, 20, 20, 480, 480}));
  // 23 centred in the first column (x 20..129): two digits of 14 from x 61.
  EXPECT_TRUE(has(calls, {202, 20 + 61, 100, 14, 20})) << describe(calls);
  EXPECT_TRUE(has(calls, {203, 20 + 75, 100, 14, 20})) << describe(calls);
  // 100 in the second, from x 130 + 34.
  EXPECT_TRUE(has(calls, {201, 20 + 164, 100, 14, 20})) << describe(calls);
  // The new letter's label and its tile on green, the focus key's on red.
  EXPECT_TRUE(has(calls, {101, 260, 81, 110, 16})) << describe(calls);
  EXPECT_TRUE(has(calls, {62, 20 + 240 + 43, 100, 23, 25})) << describe(calls);
  EXPECT_TRUE(has(calls, {52, 20 + 240 + 43, 100, 23, 25})) << describe(calls);
  EXPECT_TRUE(has(calls, {61, 20 + 350 + 43, 100, 23, 25})) << describe(calls);
  // Slots: A met (a full bar of the first colour), S half way on red (the
  // focus), E nothing yet: no bar at all.
  EXPECT_TRUE(has(calls, {60, 20 + 24 + 10, 20 + 150, 23, 25})) << describe(calls);
  EXPECT_TRUE(has(calls, {300, 20 + 26, 20 + 179, 40, 5})) << describe(calls);
  EXPECT_TRUE(has(calls, {61, 20 + 74 + 10, 20 + 150, 23, 25})) << describe(calls);
  EXPECT_TRUE(has(calls, {302, 20 + 76, 20 + 179, 20, 5})) << describe(calls);
  EXPECT_TRUE(has(calls, {52, 20 + 124 + 10, 20 + 150, 23, 25})) << describe(calls);
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                          [](const DrawCall& call) { return call.texture >= 300; }),
            2);
}

TEST_F(LessonCardTest, NoNewLetterNoLabelAndTheTenthKeyStartsTheSecondRow) {
  for (int i = 0; i < 10; ++i) card->view.keys.push_back({"A", 0.9, false});
  const std::vector<DrawCall> calls = drawn();
  EXPECT_FALSE(std::any_of(calls.begin(), calls.end(),
                           [](const DrawCall& call) { return call.texture == 101; }));
  EXPECT_TRUE(has(calls, {60, 20 + 24 + 10, 20 + 148 + 56 + 2, 23, 25})) << describe(calls);
  EXPECT_TRUE(has(calls, {301, 20 + 26, 20 + 148 + 56 + 31, 36, 5})) << describe(calls);
}

}  // namespace
