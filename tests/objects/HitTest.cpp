/*
 * Follows an explosion from its construction through drawing, animation and direction commands.
 * Drawing is read back from the shared draw record; the other tests look at the object's own
 * fields after fixed time steps. Commands pick a range of the animation data, so what a Hit can do
 * depends on the data it was built with.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "DrawRecorder.h"
#include "objects/Hit.h"

namespace {

// The explosion's data as the game builds it: twelve frames, ids 501-512, one range.
AnimationData hitData() {
  AnimationData data;
  for (TextureId id = 501; id <= 512; ++id) data.frames.push_back(id);
  data.sequences.push_back({0, 12});
  return data;
}

}  // namespace

TEST(Hit, StartsHeadingDownOnTheFirstPictureAndDrawsItAt64By64) {
  // The record is shared, so it is emptied first; the check below expects exactly one call.
  drawRecord().reset();
  Hit hit(120, 300, hitData());
  EXPECT_EQ(hit.AABB.x, 120);
  EXPECT_EQ(hit.AABB.y, 300);
  EXPECT_EQ(hit.AABB.w, 64);
  EXPECT_EQ(hit.AABB.h, 64);
  EXPECT_EQ(hit.width, 64);
  EXPECT_EQ(hit.height, 64);
  EXPECT_EQ(hit.direction, 3);
  EXPECT_EQ(hit.velX, 0);
  EXPECT_EQ(hit.velY, 100);
  EXPECT_EQ(hit.sequence, 0);
  EXPECT_EQ(hit.frame, 0);
  EXPECT_EQ(hit.elapsed, 0.0f);
  EXPECT_EQ(hit.fps, 8.0f);
  EXPECT_FALSE(hit.isFinished);
  EXPECT_EQ(hit.frames, hitData().frames);
  ASSERT_EQ(hit.sequences.size(), 1u);
  EXPECT_EQ(hit.sequences[0].count, 12);

  hit.draw();
  ASSERT_EQ(drawRecord().calls.size(), 1u);
  EXPECT_EQ(drawRecord().calls[0], (DrawCall{501, 120, 300, 64, 64}));
}

TEST(Hit, DumpsItsStateWordForWord) {
  Hit hit(120, 300, hitData());
  // The whole text is compared, so the spelling, the capitals and the order of the lines must all
  // stay as they are.
  EXPECT_EQ(hit.toString(),
            "Hit ************\n"
            "isDead = 0\n"
            "Direction = 3\n"
            "isHit = 0\n"
            "AABB x = 120\n"
            "AABB y = 300\n"
            "AABB w = 64\n"
            "AABB h = 64\n"
            "xPos = 120\n"
            "YPos = 300\n"
            "END Hit *********\n");
}

TEST(Hit, AtSixteenMillisecondsMovesOnAtTheEighthAndFinishesAtTheNinetyFourth) {
  Hit hit(120, 300, hitData());
  // Both stay 0 until their event is seen, so each keeps the first step at which it happened.
  int firstChange = 0;
  int finishedAt = 0;
  for (int step = 1; step <= 200; ++step) {
    // Seven steps make 0.112 s and eight make 0.128, the first sum past 0.125. A full round of
    // twelve pictures takes 1.5 s: 93 steps make 1.488 and 94 make 1.504. This works out only
    // because the remainder is carried from picture to picture.
    hit.animate(0.016f);
    if (!firstChange && hit.frame != 0) {
      firstChange = step;
      EXPECT_EQ(hit.frame, 1);
      EXPECT_EQ(hit.texture, 502u);
      EXPECT_NEAR(hit.elapsed, 0.003f, 1e-6) << "the rest of 0.128 s is carried";
    }
    if (!finishedAt && hit.isFinished) {
      finishedAt = step;
      EXPECT_EQ(hit.frame, 0);
      EXPECT_EQ(hit.texture, 501u) << "the wrapped picture shows at the finishing step";
    }
    // The 200 steps last 3.2 s, more than two rounds of 1.5 s, so the flag is also watched past
    // the time of a second wrap.
    if (finishedAt) {
      EXPECT_TRUE(hit.isFinished) << "stays finished at step " << step;
    }
    // Animating never moves the explosion.
    ASSERT_EQ(hit.xPos, 120.0f);
    ASSERT_EQ(hit.yPos, 300.0f);
    ASSERT_EQ(hit.AABB.x, 120);
    ASSERT_EQ(hit.AABB.y, 300);
    ASSERT_EQ(hit.AABB.w, 64);
    ASSERT_EQ(hit.AABB.h, 64);
  }
  EXPECT_EQ(firstChange, 8);
  EXPECT_EQ(finishedAt, 94);
}

TEST(Hit, AHalfSecondStepSkipsToTheFifthPicture) {
  Hit hit(0, 0, hitData());
  hit.animate(0.5f);
  // Four periods of 0.125 s lead to frame 4, which counts from 0 and has the id 501 + 4.
  EXPECT_EQ(hit.frame, 4);
  EXPECT_EQ(hit.texture, 505u);
  EXPECT_FALSE(hit.isFinished);
}

TEST(Hit, DirectionCommandsRestartTheAnimationOnTheirRange) {
  // Made-up data with all four ranges: down 0, up 1, left 2, right 3.
  AnimationData data;
  for (TextureId id = 1; id <= 8; ++id) data.frames.push_back(id);
  data.sequences = {{0, 2}, {2, 2}, {4, 2}, {6, 2}};
  using Command = void (Hit::*)();
  // Directions and ranges are numbered differently: left is direction 0 but range 2, and down is
  // direction 3 but range 0. The ids are list places plus 1, so left, whose range starts at place
  // 4, shows texture 5.
  struct Case {
    const char* what;
    Command command;
    std::int32_t direction, sequence, velX, velY;
    TextureId texture;
  } cases[] = {
      {"left", &Hit::moveLeft, 0, 2, -100, 0, 5},
      {"right", &Hit::moveRight, 1, 3, 100, 0, 7},
      {"up", &Hit::moveUp, 2, 1, 0, -100, 3},
      {"down", &Hit::moveDown, 3, 0, 0, 100, 1},
  };
  for (const Case& c : cases) {
    Hit hit(0, 0, data);
    // This leaves frame 1 and 0.075 s, so the zeros checked after the command prove a restart.
    // That matters most for down, which stays on range 0.
    hit.animate(0.2f);  // somewhere into range 0
    ASSERT_EQ(hit.frame, 1);
    (hit.*c.command)();
    EXPECT_EQ(hit.direction, c.direction) << c.what;
    EXPECT_EQ(hit.sequence, c.sequence) << c.what;
    EXPECT_EQ(hit.frame, 0) << c.what;
    EXPECT_EQ(hit.elapsed, 0.0f) << c.what;
    EXPECT_EQ(hit.texture, c.texture) << c.what;
    EXPECT_EQ(hit.velX, c.velX) << c.what;
    EXPECT_EQ(hit.velY, c.velY) << c.what;
  }
}

TEST(Hit, TheExplosionsOwnDataHasNoRangeButDown) {
  Hit hit(0, 0, hitData());
  // hitData has range 0 alone, while left, right and up ask for ranges 2, 3 and 1.
  EXPECT_THROW(hit.moveLeft(), std::out_of_range);
  EXPECT_THROW(hit.moveRight(), std::out_of_range);
  EXPECT_THROW(hit.moveUp(), std::out_of_range);
}

TEST(Hit, StopLeavesTheAnimationAlone) {
  Hit hit(0, 0, hitData());
  hit.animate(0.3f);
  // Only the speed is cleared: 0.3 s had led to frame 2, which stays, as does the direction.
  hit.stop();
  EXPECT_EQ(hit.velX, 0);
  EXPECT_EQ(hit.velY, 0);
  EXPECT_EQ(hit.frame, 2);
  EXPECT_EQ(hit.texture, 503u);
  EXPECT_EQ(hit.direction, 3);
}
