/*
 * Checks a falling word from its first state to its landing: the colour it picks, the tiles it
 * draws, how it moves and when it stops. Drawing and moving are linked through the block's size,
 * which draw() sets from the word and update() uses to keep the block inside the play area, so a
 * test of the right edge has to draw first. Drawing tests reset the shared draw record and expect
 * the coloured block first, then one tile for each character, with any mark just before its tile.
 * Movement tests set positions and speeds directly and check the numbers after each update.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "DrawRecorder.h"
#include "FakeTextures.h"
#include "objects/TextBlock.h"

TEST(TextBlock, StartsAtRestAtTheTopWithItsOwnCopyOfTheTable) {
  const TextureTable table = fakeTextureTable();
  const TextBlock block(table, 40, "CAT");
  EXPECT_EQ(block.textures, table);
  // The order matters as well as the names: the colour is chosen by index into this list.
  EXPECT_EQ(block.palette, (std::vector<std::string>{"white", "blue", "green", "yellow", "purple",
                                                     "red", "orange"}));
  EXPECT_EQ(block.word, "CAT");
  EXPECT_EQ(block.tileWidth, 23);
  EXPECT_EQ(block.tileHeight, 25);
  EXPECT_EQ(block.direction, 3);
  // Moving is already true while both velocities are 0. The first update works out the velocity
  // from the direction, 3 for down, and the speed.
  EXPECT_TRUE(block.moving);
  EXPECT_FALSE(block.isHit);
  EXPECT_FALSE(block.isDead);
  EXPECT_EQ(block.xPos, 40.0f);
  EXPECT_EQ(block.yPos, 0.0f);
  // The width before any draw, whatever the word. The first draw makes it 3 * 23 = 69 for this
  // one.
  EXPECT_EQ(block.width, 100);
  EXPECT_EQ(block.height, 25);
  EXPECT_EQ(block.velX, 0);
  EXPECT_EQ(block.velY, 0);
  EXPECT_EQ(block.speedX, 100.0f);
  EXPECT_EQ(block.speedY, 100.0f);
}

TEST(TextBlock, FreshBlockDumpsWordForWord) {
  TextBlock block(fakeTextureTable(), 40, "CAT");
  // Dumped before any draw, so the width is still 100. Whole floats print without a decimal point,
  // and flags print as 0 or 1.
  EXPECT_EQ(block.toString(),
            "TextBlock ************\n"
            "isDead = 0\n"
            "moving = 1\n"
            "Direction = 3\n"
            "isHit = 0\n"
            "AABB x = 40\n"
            "AABB y = 0\n"
            "AABB w = 100\n"
            "AABB h = 25\n"
            "xPos = 40\n"
            "YPos = 0\n"
            "END TextBlock *********\n");
}

// Every block seeds the generator again when it is made, so a second block in the same second
// repeats the first one's draw instead of going on to the next number.
TEST(TextBlock, ColourIsTheFirstDrawAfterSeedingWithTheCalendarSecond) {
  // Retried when the clock ticks over between the two readings around the blocks.
  for (int attempt = 0; attempt < 10; ++attempt) {
    const std::time_t before = std::time(nullptr);
    const TextBlock first(fakeTextureTable(), 40, "CAT");
    const TextBlock second(fakeTextureTable(), 200, "DOG");
    if (std::time(nullptr) != before) continue;
    // Replays the blocks' seeding. Both colours are already chosen by now, so seeding here cannot
    // change them.
    std::srand(static_cast<unsigned>(before));
    const std::string expected = first.palette[static_cast<std::size_t>(std::rand() % 7)];
    EXPECT_EQ(first.color, expected);
    EXPECT_EQ(second.color, expected) << "blocks made within the same second share a colour";
    return;
  }
  FAIL() << "the calendar second never held still";
}

TEST(TextBlock, DrawSizesTheBlockToTheWordAndLaysTilesOverIt) {
  struct Case {
    const char* word;
    float xPos;
    // One entry more than the word has characters; the empty word has the block's edge alone.
    std::vector<std::int32_t> tileLefts;  // block left edge first
  } cases[] = {
      {"CAT", 40.0f, {40, 40, 63, 86}},
      {"A B", 10.0f, {10, 10, 33, 56}},
      {"", 40.0f, {40}},
      {"HELLO", 419.0f, {419, 419, 442, 465, 488, 511}},
      // The tile offset is added before truncating: 23 - 10.5 gives 12, not -10 + 23.
      {"AB", -10.5f, {-10, -10, 12}},
  };
  for (const Case& c : cases) {
    drawRecord().reset();
    TextBlock block(fakeTextureTable(), 0, c.word);
    block.xPos = c.xPos;
    block.draw();
    // Bytes and tiles are the same number here, as these words are plain ASCII.
    const std::int32_t width = 23 * static_cast<std::int32_t>(std::string(c.word).size());
    EXPECT_EQ(block.width, width) << c.word;
    EXPECT_EQ(block.AABB.w, width) << c.word;
    // The block's own call already has the word's width, so draw() must size the block before
    // drawing it. y is 0 because nothing has updated it.
    std::vector<DrawCall> expected{{block.textures.at(block.color), c.tileLefts[0], 0, width, 25}};
    // Stops at the terminating zero, so the empty word expects one call only, a block of width 0.
    for (std::size_t i = 0; c.word[i]; ++i) {
      expected.push_back({fakeGlyph(c.word[i]), c.tileLefts[i + 1], 0, 23, 25});
    }
    EXPECT_EQ(drawRecord().calls, expected) << c.word;
  }
}

TEST(TextBlock, TheBlockPictureIsTheColoursTexture) {
  drawRecord().reset();
  TextBlock block(fakeTextureTable(), 40, "CAT");
  block.color = "purple";
  block.draw();
  ASSERT_FALSE(drawRecord().calls.empty());
  // Purple is the fifth colour of the fake table, 101 + 4 = 105, and three tiles are 69 wide.
  EXPECT_EQ(drawRecord().calls[0], (DrawCall{105, 40, 0, 69, 25}));
  EXPECT_EQ(drawRecord().calls[1].texture, 203u) << "C";
}

TEST(TextBlock, ASpaceDrawsTheEmptyKeysTile) {
  drawRecord().reset();
  TextBlock block(fakeTextureTable(), 40, "A B");
  block.draw();
  // The block, A, the space and B, which puts the space at index 2.
  ASSERT_EQ(drawRecord().calls.size(), 4u);
  EXPECT_EQ(drawRecord().calls[2].texture, 400u);
}

TEST(TextBlock, LowerCaseLettersDrawWhiteAndAreAddedOnlyToTheBlocksOwnTable) {
  drawRecord().reset();
  const TextureTable table = fakeTextureTable();
  TextBlock block(table, 40, "cat");
  block.draw();
  ASSERT_EQ(drawRecord().calls.size(), 4u);
  for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(drawRecord().calls[i].texture, 0u) << i;
  for (const char* key : {"c", "a", "t"}) {
    ASSERT_EQ(block.textures.count(key), 1u) << key;
    EXPECT_EQ(block.textures.at(key), 0u) << key;
    EXPECT_EQ(table.count(key), 0u) << key;
  }
  // Three different letters, three new keys. A letter occurring twice would add only one.
  EXPECT_EQ(block.textures.size(), table.size() + 3);
  // 7 colours, 26 letters, 10 digits, the space and 9 other symbols.
  EXPECT_EQ(table.size(), 53u);
}

TEST(TextBlock, AWordBeyondThePlayAreasRightEdgeCreepsBackAPixelPerUpdate) {
  TextBlock block(fakeTextureTable(), 419, "HELLO");
  // Needed before the updates: without it the width would still be 100, and the word would fit
  // further right than 385.
  block.draw();  // 115 wide: right end at 534
  int updates = 0;
  while (block.xPos > 385.0f && updates < 100) {
    const float before = block.xPos;
    block.update(0.016f);
    ++updates;
    // The step is one pixel whatever the time passed, and velX stays 0, so the creep is separate
    // from the word's own movement. Whole numbers of this size are exact in a float, so comparing
    // with == is sound.
    ASSERT_EQ(block.xPos, before - 1.0f) << "update " << updates;
    ASSERT_EQ(block.velX, 0);
  }
  // From 419 down to 385 is 34 steps. There the right end is at 385 + 115 = 500.
  EXPECT_EQ(updates, 34);
  block.update(0.016f);
  EXPECT_EQ(block.xPos, 385.0f) << "fits now";
  EXPECT_EQ(block.AABB.x, 385);
  EXPECT_GT(block.yPos, 0.0f) << "falling all the while";
}

TEST(TextBlock, FallsAtSpeedYTakenAfreshEveryUpdate) {
  TextBlock block(fakeTextureTable(), 40, "CAT");
  block.update(0.5f);
  // 100 * 0.5 = 50.
  EXPECT_EQ(block.yPos, 50.0f);
  EXPECT_EQ(block.AABB.y, 50);
  EXPECT_EQ(block.velY, 100);
  EXPECT_EQ(block.direction, 3);
  block.speedY = 40.0f;
  block.update(0.5f);
  // 50 + 40 * 0.5 = 70. Had the old velocity been kept, the word would be at 100.
  EXPECT_EQ(block.yPos, 70.0f);
  EXPECT_EQ(block.velY, 40);
}

TEST(TextBlock, LandsAt475AfterOvershootingByOneFrame) {
  TextBlock block(fakeTextureTable(), 40, "CAT");
  // Just above the landing height, so this update still moves the word: 474.4 + 100 * 0.016 = 476.
  // The height is checked before the move, so only the next update finds the word too low, puts it
  // back at 475 and stops it.
  block.yPos = 474.4f;
  block.update(0.016f);
  EXPECT_EQ(block.yPos, 476.0f);
  EXPECT_TRUE(block.moving);
  block.update(0.016f);
  EXPECT_EQ(block.yPos, 475.0f);
  EXPECT_EQ(block.AABB.y, 475);
  EXPECT_EQ(block.velY, 0);
  EXPECT_FALSE(block.moving);
  block.update(0.016f);
  EXPECT_EQ(block.yPos, 475.0f) << "stays landed";
}

TEST(TextBlock, UpdateOfAStoppedWordChangesNothingButTheVelocity) {
  TextBlock block(fakeTextureTable(), 40, "CAT");
  // Gives the word a falling velocity first, so that the zeros expected below show that update()
  // cleared it.
  block.update(0.016f);
  block.xPos = 123.5f;
  block.yPos = 200.25f;
  // Does not match the position set above, so an update that recomputed the rectangle would show.
  block.AABB = {1, 2, 3, 4};  // whatever it held stays
  block.moving = false;
  for (float dt : {0.016f, 1.0f}) {
    block.update(dt);
    EXPECT_EQ(block.xPos, 123.5f);
    EXPECT_EQ(block.yPos, 200.25f);
    EXPECT_EQ(block.AABB.x, 1);
    EXPECT_EQ(block.AABB.y, 2);
    EXPECT_EQ(block.AABB.w, 3);
    EXPECT_EQ(block.AABB.h, 4);
    EXPECT_EQ(block.velX, 0);
    EXPECT_EQ(block.velY, 0);
    EXPECT_FALSE(block.moving);
  }
}

TEST(TextBlock, DirectionCommandsSetMovingAndStopKeepsTheDirection) {
  using Command = void (TextBlock::*)();
  struct Case {
    const char* what;
    Command command;
    std::int32_t direction, velX, velY;
    bool moving;
  } cases[] = {
      {"left", &TextBlock::moveLeft, 0, -100, 0, true},
      {"right", &TextBlock::moveRight, 1, 100, 0, true},
      {"up", &TextBlock::moveUp, 2, 0, -100, true},
      {"down", &TextBlock::moveDown, 3, 0, 100, true},
      {"stop", &TextBlock::stop, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    TextBlock block(fakeTextureTable(), 40, "CAT");
    // Leaves direction 0 behind, which the stop case expects to find kept. A new block has 3, so
    // the other commands have to set their own.
    block.moveLeft();
    // Starts from the opposite of the expected value, so a command that left the flag alone would
    // fail.
    block.moving = !c.moving;
    // The velocity drops the fraction towards zero: 100.5 gives 100, and -100.5 gives -100, not
    // -101.
    block.speedX = block.speedY = 100.5f;
    (block.*c.command)();
    EXPECT_EQ(block.direction, c.direction) << c.what;
    EXPECT_EQ(block.velX, c.velX) << c.what;
    EXPECT_EQ(block.velY, c.velY) << c.what;
    EXPECT_EQ(block.moving, c.moving) << c.what;
  }
}

// An accented capital is one tile, found under its own key; a byte that is no
// UTF-8 character is a tile of its own, white, as every byte was before.
TEST(TextBlock, EachCharacterIsOneTileWhateverItsBytes) {
  struct Case {
    const char* name;
    std::string word;
    std::vector<std::string> keys;  // one per tile
  } cases[] = {
      {"accented capitals", "\xC3\x89T\xC3\x89", {"\xC3\x89", "T", "\xC3\x89"}},
      {"sharp s and a space", "\xC3\x9F A", {"\xC3\x9F", "", "A"}},
      {"Latin-1 bytes", "\xC9T\xC9", {"\xC9", "T", "\xC9"}},
  };
  for (const Case& c : cases) {
    // Gives the two accented keys tiles of their own. The single byte C9 gets none, so it has to
    // come out as texture 0.
    TextureTable table = fakeTextureTable();
    table["\xC3\x89"] = 501;
    table["\xC3\x9F"] = 502;
    drawRecord().reset();
    TextBlock block(table, 10, c.word);
    block.draw();
    // The first word has five bytes but three characters, so it is 69 wide, not 115.
    EXPECT_EQ(block.width, 23 * static_cast<std::int32_t>(c.keys.size())) << c.name;
    ASSERT_EQ(drawRecord().calls.size(), c.keys.size() + 1) << c.name;
    for (std::size_t i = 0; i < c.keys.size(); ++i) {
      const DrawCall& tile = drawRecord().calls[i + 1];
      EXPECT_EQ(tile.x, 10 + 23 * static_cast<std::int32_t>(i)) << c.name << " tile " << i;
      // Looks in the test's table, not the block's: drawing adds missing keys to the block's copy,
      // so that one could no longer tell which keys had a tile.
      EXPECT_EQ(tile.texture, table.count(c.keys[i]) ? table.at(c.keys[i]) : 0u)
          << c.name << " tile " << i;
    }
  }
}

// Two landed words side by side, in the same colour, must not read as one:
// each landed block leaves the sky showing on both sides, its tiles and its
// size for landing on unchanged.
TEST(TextBlock, LandedWordsSideBySideShowAGapBetweenThem) {
  drawRecord().reset();
  TextBlock left(fakeTextureTable(), 40, "MOE");
  // Starts exactly where the left word ends, at 40 + 69 = 109, so whole blocks would touch.
  TextBlock right(fakeTextureTable(), 40 + 3 * 23, "BUS");
  // The two could be made in different seconds and so differ in colour.
  right.color = left.color;
  for (TextBlock* word : {&left, &right}) {
    // Clearing the flag is enough for draw() to treat the word as landed; no fall is needed.
    word->moving = false;
    word->draw();
  }
  const std::vector<DrawCall>& calls = drawRecord().calls;
  // Four calls a word, the block and three tiles, so the right word's block is at index 4.
  ASSERT_EQ(calls.size(), 8u);
  const DrawCall& leftBlock = calls[0];
  const DrawCall& rightBlock = calls[4];
  EXPECT_GE(rightBlock.x - (leftBlock.x + leftBlock.w), 2) << "blocks touch";
  EXPECT_EQ(left.width, 69) << "the landed word's own size is unchanged";
  // Only the coloured block gives way: the first tile is still at 40 and a full 23 wide.
  EXPECT_EQ(calls[1], (DrawCall{fakeGlyph('M'), 40, 0, 23, 25}));

  // A falling word keeps its whole block.
  drawRecord().reset();
  left.moving = true;
  left.draw();
  EXPECT_EQ(drawRecord().calls[0].x, 40);
  EXPECT_EQ(drawRecord().calls[0].w, 69);
}

TEST(TextBlock, ItsLitLettersHaveTheLitMarkUnderTheirTiles) {
  TextureTable table = fakeTextureTable();
  constexpr TextureId kLit = 500;
  // Must be in the table before a block is made, as the block draws from the copy it takes then.
  table[kLitLetterKey] = kLit;
  struct Case {
    const char* word;
    // Counted from the left end of the word: 2 marks the tiles at 40 and 63 and leaves the one at
    // 86 plain.
    std::int64_t lit;
    std::vector<std::int32_t> markedLefts;
  } cases[] = {
      {"CAT", 0, {}},
      {"CAT", 2, {40, 63}},
      {"CAT", 3, {40, 63, 86}},
      {"ÉTÉ", 2, {40, 63}},  // a letter of two bytes is one tile, one mark
  };
  for (const Case& c : cases) {
    drawRecord().reset();
    TextBlock block(table, 40, c.word);
    block.litLetters = c.lit;
    block.draw();
    std::vector<std::int32_t> marked;
    const std::vector<DrawCall>& calls = drawRecord().calls;
    for (std::size_t i = 0; i < calls.size(); ++i) {
      if (calls[i].texture != kLit) continue;
      marked.push_back(calls[i].x);
      EXPECT_EQ(calls[i].w, 23);
      EXPECT_EQ(calls[i].h, 25);
      ASSERT_LT(i + 1, calls.size());
      EXPECT_EQ(calls[i + 1].x, calls[i].x) << "the letter's tile is drawn over its mark";
      // Two marks in a row would mean that marks were drawn as a group, not each just before its
      // letter.
      EXPECT_NE(calls[i + 1].texture, kLit);
    }
    EXPECT_EQ(marked, c.markedLefts) << c.word << " lit " << c.lit;
    // Holds for every case because all the words have three characters; CAT with two lit makes 6
    // calls.
    EXPECT_EQ(calls.size(), 1 + 3 + marked.size()) << "the block, three tiles and the marks";
  }
}

TEST(TextBlock, WithoutTheLitPictureLitLettersDrawAsAlways) {
  drawRecord().reset();
  TextBlock block(fakeTextureTable(), 40, "CAT");
  block.litLetters = 2;
  block.draw();
  // The block and three tiles, as with no letter lit.
  EXPECT_EQ(drawRecord().calls.size(), 4u) << "no white rectangle for a missing mark";
  // Unlike a letter without a tile, a missing mark must be looked up without adding its key: an
  // added key would have texture 0, which draws white.
  EXPECT_EQ(block.textures.count(kLitLetterKey), 0u) << "nothing added to the word's table";
}
