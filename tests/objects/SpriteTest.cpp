/*
 * Drives a Sprite through its public fields: construction, drawing, the text dump, single updates
 * and the direction commands. Drawing is checked by emptying the shared draw record, calling draw
 * and comparing what was recorded, so the reset has to come first in those tests. The tables of
 * cases build a new sprite for each row, set its fields directly, make the call and compare the
 * results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "DrawRecorder.h"
#include "objects/Sprite.h"

TEST(Sprite, ConstructionKeepsTheSignedPositionAndBoxesItsAbsoluteValue) {
  drawRecord().reset();
  Sprite sprite(-3, 5, 10, 12);
  EXPECT_EQ(sprite.AABB.x, 3);
  EXPECT_EQ(sprite.AABB.y, 5);
  EXPECT_EQ(sprite.AABB.w, 10);
  EXPECT_EQ(sprite.AABB.h, 12);
  EXPECT_EQ(sprite.texture, 0u);
  EXPECT_EQ(sprite.width, 10);
  EXPECT_EQ(sprite.height, 12);
  EXPECT_EQ(sprite.xPos, -3.0f);
  EXPECT_EQ(sprite.yPos, 5.0f);
  EXPECT_EQ(sprite.velX, 0);
  EXPECT_EQ(sprite.velY, 0);
  EXPECT_EQ(sprite.speedX, 100.0f);
  EXPECT_EQ(sprite.speedY, 100.0f);

  sprite.draw();
  ASSERT_EQ(drawRecord().calls.size(), 1u);
  // A DrawCall lists texture, x, y, width and height. The box above holds 3 while the draw goes
  // out at -3, so drawing uses xPos and not the box.
  EXPECT_EQ(drawRecord().calls[0], (DrawCall{0, -3, 5, 10, 12})) << "drawn at the signed position";
}

TEST(Sprite, DrawTruncatesThePositionTowardZero) {
  drawRecord().reset();
  Sprite sprite(0, 0, 30, 40);
  sprite.texture = 7;
  // The conversion drops the fraction: -2.7 becomes -2, where rounding down would give -3, and
  // 19.9 becomes 19.
  sprite.xPos = -2.7f;
  sprite.yPos = 19.9f;
  sprite.draw();
  ASSERT_EQ(drawRecord().calls.size(), 1u);
  EXPECT_EQ(drawRecord().calls[0], (DrawCall{7, -2, 19, 30, 40}));
}

TEST(Sprite, DumpsItsStateWordForWord) {
  Sprite plain(10, 20, 30, 40);
  EXPECT_EQ(plain.toString(),
            "Sprite\n"
            "AABB x = 10\n"
            "AABB y = 20\n"
            "AABB w = 30\n"
            "AABB h = 40\n"
            "xPos = 10\n"
            "YPos = 20\n"
            "speedX100\n"
            "speedY100\n");

  Sprite moved(0, 0, 5, 6);
  // Writing the position does not touch the box, so the dump still shows AABB x = 0 while |-7.9|
  // is printed as 7.
  moved.xPos = -7.9f;
  moved.yPos = 3.5f;
  moved.speedX = 100.9f;
  moved.speedY = 0.125f;
  EXPECT_EQ(moved.toString(),
            "Sprite\n"
            "AABB x = 0\n"
            "AABB y = 0\n"
            "AABB w = 5\n"
            "AABB h = 6\n"
            "xPos = 7\n"
            "YPos = 3\n"
            "speedX100.9\n"
            "speedY0.125\n")
      << "the position lines are |pos| truncated, the box is as last updated";
}

TEST(Sprite, UpdateCreepsBackOnePixelPerAxisOutsideTheWindowAndMoves) {
  // One update from a given state. An axis below 0 or beyond the window size minus the sprite's
  // size shifts one pixel back and loses its velocity; otherwise it moves by velocity times dt.
  // The bounds are tested before the move, so 40 - 100 * 0.5 ends at -10 and is left there.
  struct Case {
    const char* what;
    float xPos, yPos;
    std::int32_t width, height, velX, velY;
    float dt;
    float expectX, expectY;
    std::int32_t expectVelX, expectVelY;
  } cases[] = {
      {"700 is not beyond 800 - 100", 700.0f, 10.0f, 100, 10, 0, 0, 0.0f, 700.0f, 10.0f, 0, 0},
      {"700.5 is pulled back even with dt 0", 700.5f, 10.0f, 100, 10, 100, 0, 0.0f, 699.5f, 10.0f,
       0, 0},
      {"the axis stops before it moves", 700.5f, 10.0f, 100, 10, 100, 100, 0.5f, 699.5f, 60.0f, 0,
       100},
      {"left of the window", -0.5f, 10.0f, 10, 10, -100, 0, 1.0f, 0.5f, 10.0f, 0, 0},
      {"above the window", 10.0f, -2.0f, 10, 10, 0, -100, 1.0f, 10.0f, -1.0f, 0, 0},
      {"below the window", 10.0f, 590.5f, 10, 10, 0, 100, 1.0f, 10.0f, 589.5f, 0, 0},
      {"resting on the bottom edge", 10.0f, 590.0f, 10, 10, 0, 0, 1.0f, 10.0f, 590.0f, 0, 0},
      {"a half-second fall", 0.0f, 10.0f, 10, 10, 0, 100, 0.5f, 0.0f, 60.0f, 0, 100},
      {"moving left past zero", 40.0f, 10.0f, 10, 10, -100, 0, 0.5f, -10.0f, 10.0f, -100, 0},
  };
  for (const Case& c : cases) {
    Sprite sprite(0, 0, c.width, c.height);
    sprite.xPos = c.xPos;
    sprite.yPos = c.yPos;
    sprite.velX = c.velX;
    sprite.velY = c.velY;
    sprite.update(c.dt);
    EXPECT_FLOAT_EQ(sprite.xPos, c.expectX) << c.what;
    EXPECT_FLOAT_EQ(sprite.yPos, c.expectY) << c.what;
    EXPECT_EQ(sprite.velX, c.expectVelX) << c.what;
    EXPECT_EQ(sprite.velY, c.expectVelY) << c.what;
    // The box is refreshed after the move and takes |position| truncated: -10 gives 10, 589.5
    // gives 589.
    EXPECT_EQ(sprite.AABB.x, static_cast<std::int32_t>(std::abs(c.expectX))) << c.what;
    EXPECT_EQ(sprite.AABB.y, static_cast<std::int32_t>(std::abs(c.expectY))) << c.what;
  }
}

TEST(Sprite, DirectionCommandsTruncateTheSpeedAndClearTheOtherAxis) {
  using Command = void (Sprite::*)();
  struct Case {
    const char* what;
    std::vector<Command> commands;
    std::int32_t velX, velY;
  } cases[] = {
      {"left", {&Sprite::moveLeft}, -100, 0},
      {"right", {&Sprite::moveRight}, 100, 0},
      {"up", {&Sprite::moveUp}, 0, -50},
      {"down", {&Sprite::moveDown}, 0, 50},
      {"up then right", {&Sprite::moveUp, &Sprite::moveRight}, 100, 0},
      {"right then down", {&Sprite::moveRight, &Sprite::moveDown}, 0, 50},
      {"left then stop", {&Sprite::moveLeft, &Sprite::stop}, 0, 0},
  };
  for (const Case& c : cases) {
    Sprite sprite(0, 0, 10, 10);
    // The fractions show the truncation: 100.9 gives 100 and -50.5 gives -50.
    sprite.speedX = 100.9f;
    sprite.speedY = 50.5f;
    sprite.velX = sprite.velY = 7;  // whatever was there before
    // The commands run in order on one sprite, so the last one decides both axes.
    for (Command command : c.commands) (sprite.*command)();
    EXPECT_EQ(sprite.velX, c.velX) << c.what;
    EXPECT_EQ(sprite.velY, c.velY) << c.what;
  }
}
