/*
 * Steps an Animation through a list of twelve texture ids and checks the frame, the texture and
 * the time carried over. At 8 frames a second one period is 0.125 s, and the steps are chosen
 * around that value. The last test uses lists that are too short for their range.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "objects/Animation.h"

namespace {

// Twelve frames whose ids are 1000 + their index.
AnimationData twelveFrames(FrameRange range) {
  AnimationData data;
  for (TextureId i = 0; i < 12; ++i) data.frames.push_back(1000 + i);
  data.sequences.push_back(range);
  return data;
}

}  // namespace

TEST(Animation, StartsOnTheFirstFrameOfRangeZero) {
  const Animation fromZero(twelveFrames({0, 12}));
  EXPECT_EQ(fromZero.texture, 1000u);
  // The range starts at place 3 of the list, hence id 1003, while frame counts within the range
  // and so starts at 0.
  const Animation fromThree(twelveFrames({3, 4}));
  EXPECT_EQ(fromThree.texture, 1003u);
  EXPECT_EQ(fromThree.sequence, 0);
  EXPECT_EQ(fromThree.frame, 0);
  EXPECT_EQ(fromThree.elapsed, 0.0f);
  EXPECT_EQ(fromThree.fps, 8.0f);
  EXPECT_EQ(fromThree.width, 18);
  EXPECT_EQ(fromThree.height, 2);
  EXPECT_EQ(fromThree.data.frames.size(), 12u);
}

TEST(Animation, OneStepFromAGivenState) {
  // 0.3 s holds two whole periods and leaves 0.05. From frame 11 one period leads to 12, which
  // wraps to 0. 0.5 s is exactly four periods and all four are taken: in a range of three, 4 wraps
  // to 1, and 1000 + 4 + 1 is 1005.
  struct Case {
    const char* what;
    FrameRange range;
    std::int32_t frame;
    float elapsed, dt;
    std::int32_t expectFrame;
    float expectElapsed;
    TextureId expectTexture;  // 0: unchanged from before the step
  } cases[] = {
      {"exactly one period changes nothing", {0, 12}, 0, 0.0f, 0.125f, 0, 0.125f, 0},
      {"any step past one period moves on", {0, 12}, 0, 0.125f, 1e-6f, 1, 1e-6f, 1001},
      {"0.3 s skips to the third picture", {0, 12}, 0, 0.0f, 0.3f, 2, 0.05f, 1002},
      {"11 + 1.04 wraps to the first picture", {0, 12}, 11, 0.0f, 0.13f, 0, 0.005f, 1000},
      {"a long step skips across the wrap", {0, 12}, 0, 0.0f, 1.6f, 0, 0.1f, 1000},
      {"frames count from the range's first", {4, 3}, 0, 0.0f, 0.5f, 1, 0.0f, 1005},
  };
  for (const Case& c : cases) {
    Animation animation(twelveFrames(c.range));
    animation.frame = c.frame;
    animation.elapsed = c.elapsed;
    // Setting frame by hand does not change the texture, so the value to compare with is read just
    // before the step.
    const TextureId before = animation.texture;
    animation.advance(c.dt);
    EXPECT_EQ(animation.frame, c.expectFrame) << c.what;
    EXPECT_NEAR(animation.elapsed, c.expectElapsed, 1e-6) << c.what;
    EXPECT_EQ(animation.texture, c.expectTexture ? c.expectTexture : before) << c.what;
  }
}

TEST(Animation, MillisecondStepsFirstPassOnePeriodOnTheHundredAndTwentyFifth) {
  // 0.001 is not exact in a 32-bit float: 125 of them add up to a little over 0.125.
  Animation animation(twelveFrames({0, 12}));
  for (int step = 1; step <= 124; ++step) {
    animation.advance(0.001f);
    ASSERT_EQ(animation.frame, 0) << "step " << step;
  }
  EXPECT_EQ(animation.texture, 1000u);
  animation.advance(0.001f);
  EXPECT_EQ(animation.frame, 1);
  EXPECT_EQ(animation.texture, 1001u);
  EXPECT_GT(animation.elapsed, 0.0f);
  EXPECT_LT(animation.elapsed, 1e-5f) << "only the tiny remainder is carried";
}

TEST(Animation, ListAccessIsBoundsChecked) {
  EXPECT_THROW(Animation{AnimationData{}}, std::out_of_range) << "no range 0";
  AnimationData shortData;
  shortData.frames = {1, 2, 3};
  // The range claims six frames but the list has three, which goes unnoticed until a missing one
  // is needed. 0.2 s gives frame 1 and leaves 0.075; 0.25 more makes 0.325, two periods, and so
  // frame 3.
  shortData.sequences = {{0, 6}};
  Animation animation(shortData);
  animation.advance(0.2f);
  EXPECT_EQ(animation.texture, 2u);
  EXPECT_THROW(animation.advance(0.25f), std::out_of_range) << "frame 3 of a 3-frame list";
}
