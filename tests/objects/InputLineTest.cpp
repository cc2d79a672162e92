/*
 * Checks what an input line loads, stores and draws, mostly by comparing its exact draw calls with
 * calls worked out by hand. A line gets the fake texture table and a scratch folder of tiny cursor
 * pictures, is drawn, and the shared draw record is read back. Calls pile up in that record, so a
 * test resets it before each frame it wants to see alone. In a frame the cursor comes first, where
 * the previous draw left the pen, and the letter tiles follow from x 25 in steps of 23.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "DrawRecorder.h"
#include "FakeTextures.h"
#include "ScratchFiles.h"
#include "base/Utf8.h"
#include "objects/InputLine.h"

namespace fs = std::filesystem;

namespace {

// Multiplying by 0x010101 copies the grey byte into all three colour bytes: 2 becomes 0xFF020202.
// With the three equal, the order of the channels cannot matter.
std::uint32_t opaqueGrey(std::uint8_t g) {
  return 0xFF000000u | g * 0x010101u;
}

// An input line whose six cursor pictures loaded as textures 1 to 6.
InputLine lineWithCursorPictures(const std::string& text) {
  // Has to outlive the constructor call below, which loads the pictures from this folder.
  ScratchDir folder("inputline");
  for (int n = 1; n <= 6; ++n) {
    const auto grey = static_cast<std::uint8_t>(n);
    writeTga("images/cursor0" + std::to_string(n) + ".tga", 1, 1, grey, grey, grey);
  }
  // Two resets: the one before loading lets callers count on texture 1 for the first cursor
  // picture, the one after it leaves them a record of their own draws only.
  drawRecord().reset();
  InputLine line(text, fakeTextureTable());
  drawRecord().reset();
  return line;
}

}  // namespace

TEST(InputLine, LoadsTheSixCursorPicturesInOrderAndShowsTheFirst) {
  ScratchDir folder("inputline");
  for (int n : {1, 2, 4, 5, 6}) {  // cursor03 is missing
    // The grey level is the picture's number, so the first pixel of an upload tells which file it
    // came from.
    const auto grey = static_cast<std::uint8_t>(n);
    writeTga("images/cursor0" + std::to_string(n) + ".tga", 1, 1, grey, grey, grey);
  }
  drawRecord().reset();
  const TextureTable table = fakeTextureTable();
  const InputLine line("ABC", table);

  const std::vector<UploadedTexture>& uploads = drawRecord().uploads;
  ASSERT_EQ(uploads.size(), 5u);
  const std::uint8_t order[] = {1, 2, 4, 5, 6};
  for (std::size_t i = 0; i < uploads.size(); ++i) {
    EXPECT_EQ(uploads[i].firstPixel, opaqueGrey(order[i])) << "upload " << i;
  }
  // Ids follow the uploads, not the file names: cursor04 is the third upload and gets 3. The gap
  // stays in slot 2, so later pictures keep their place in the animation.
  EXPECT_EQ(line.cursorFrames, (std::vector<TextureId>{1, 2, 0, 3, 4, 5}))
      << "a missing picture is texture 0 and loading goes on";
  ASSERT_EQ(line.cursorSequences.size(), 1u);
  EXPECT_EQ(line.cursorSequences[0].first, 0);
  EXPECT_EQ(line.cursorSequences[0].count, 6);
  EXPECT_EQ(line.cursorData.frames, line.cursorFrames);
  ASSERT_EQ(line.cursorData.sequences.size(), 1u);
  EXPECT_EQ(line.cursorData.sequences[0].count, 6);
  EXPECT_EQ(line.cursor.data.frames, line.cursorFrames);
  EXPECT_EQ(line.cursor.texture, 1u);
  EXPECT_EQ(line.cursor.width, 18);
  EXPECT_EQ(line.cursor.height, 2);

  EXPECT_EQ(line.textures, table);
  EXPECT_EQ(line.text, "ABC");
  EXPECT_EQ(line.letterWidth, 23);
  EXPECT_EQ(line.letterHeight, 25);
  EXPECT_EQ(line.left, 25);
  EXPECT_EQ(line.textY, 540);
  EXPECT_EQ(line.cursorY, 570);
  EXPECT_EQ(line.penX, 0);
}

TEST(InputLine, WithoutCursorPicturesTheCursorIsWhite) {
  ScratchDir emptyFolder("inputline");
  InputLine line("", fakeTextureTable());
  // Round brackets make six zeros; braces would make a list of the two values 6 and 0.
  EXPECT_EQ(line.cursorFrames, std::vector<TextureId>(6, 0));
  drawRecord().reset();
  line.draw();
  EXPECT_EQ(drawRecord().calls, (std::vector<DrawCall>{{0, 25, 570, 18, 2}}));
}

TEST(InputLine, TheCursorFollowsANewTextOneFrameLate) {
  InputLine line = lineWithCursorPictures("");
  line.draw();
  EXPECT_EQ(drawRecord().calls, (std::vector<DrawCall>{{1, 25, 570, 18, 2}}));
  EXPECT_EQ(line.penX, 0);

  drawRecord().reset();
  line.text = "AB";
  line.draw();
  // The cursor is still at 25, as the pen was at 0 when this frame began. A is at 25, B at 25 + 23
  // = 48, and the pen ends at 2 * 23 = 46.
  EXPECT_EQ(
      drawRecord().calls,
      (std::vector<DrawCall>{{1, 25, 570, 18, 2}, {201, 25, 540, 23, 25}, {202, 48, 540, 23, 25}}));
  EXPECT_EQ(line.penX, 46);

  drawRecord().reset();
  line.draw();
  ASSERT_FALSE(drawRecord().calls.empty());
  // 25 + 46 = 71, the pen position left by the frame before.
  EXPECT_EQ(drawRecord().calls[0], (DrawCall{1, 71, 570, 18, 2}));

  drawRecord().reset();
  line.text = "";
  line.draw();
  line.draw();
  // Emptying the text shows the same delay: the first frame still uses the old pen, the second is
  // back at 25.
  EXPECT_EQ(drawRecord().calls, (std::vector<DrawCall>{{1, 71, 570, 18, 2}, {1, 25, 570, 18, 2}}));
}

TEST(InputLine, ThirtyTwoCharactersEndAt761) {
  InputLine line = lineWithCursorPictures(std::string(32, 'W'));
  line.draw();
  // One cursor and 32 tiles. The last tile ends at 25 + 32 * 23 = 761.
  ASSERT_EQ(drawRecord().calls.size(), 33u);
  const DrawCall& last = drawRecord().calls.back();
  EXPECT_EQ(last.x + last.w, 761);
  drawRecord().reset();
  line.draw();
  EXPECT_EQ(drawRecord().calls[0].x, 761) << "the cursor after the last letter";
}

TEST(InputLine, GlyphsComeFromTheLinesOwnTable) {
  struct Case {
    const char* text;
    std::vector<TextureId> tiles;
  } cases[] = {
      {"A B", {201, 400, 202}},  // a space is the empty key's tile
      {"V0-?", {222, 300, 404, 408}},
      {"a", {0}},  // no tile for a small letter: plain white
  };
  for (const Case& c : cases) {
    InputLine line = lineWithCursorPictures(c.text);
    line.draw();
    // The line is new in each case, so its pen is at 0 and the cursor is at 25 whatever the text.
    std::vector<DrawCall> expected{{1, 25, 570, 18, 2}};
    for (std::size_t i = 0; i < c.tiles.size(); ++i) {
      expected.push_back({c.tiles[i], 25 + 23 * static_cast<std::int32_t>(i), 540, 23, 25});
    }
    EXPECT_EQ(drawRecord().calls, expected) << c.text;
  }
}

TEST(InputLine, AMissingKeyIsAddedToTheLinesCopyOnly) {
  const TextureTable table = fakeTextureTable();
  ScratchDir emptyFolder("inputline");
  InputLine line("a", table);
  line.draw();
  // Drawing a letter without a tile leaves its key in the line's table with texture 0, which is
  // why the line must not share the caller's table.
  ASSERT_EQ(line.textures.count("a"), 1u);
  EXPECT_EQ(line.textures.at("a"), 0u);
  EXPECT_EQ(table.count("a"), 0u);
}

TEST(InputLine, TheCursorShowsWhatItsAnimationHasReached) {
  InputLine line = lineWithCursorPictures("");
  // 125 steps of a millisecond, 0.125 s in all, bring the animation to its second picture.
  for (int step = 0; step < 125; ++step) line.cursor.advance(0.001f);
  line.draw();
  EXPECT_EQ(drawRecord().calls, (std::vector<DrawCall>{{2, 25, 570, 18, 2}}));
}

TEST(InputLine, LettersFromTheWrongOneHaveTheWrongMarkUnderThem) {
  // An id the fake table never gives out, so a call with this texture can only be a mark.
  constexpr TextureId kWrong = 600;
  struct Case {
    const char* text;
    std::size_t wrongFrom;
    // A mark is at 25 + 23 * index: index 4 gives 117, index 5 gives 140.
    std::vector<std::int32_t> markedLefts;
  } cases[] = {
      {"SKATW", InputLine::kAllRight, {}},
      {"SKATW", 4, {117}},
      {"SKATWX", 4, {117, 140}},
      {"X", 0, {25}},
      {"ÉTÈ", 2, {71}},  // counted in characters, not bytes
  };
  for (const Case& c : cases) {
    InputLine line = lineWithCursorPictures(c.text);
    line.textures[kWrongLetterKey] = kWrong;
    line.wrongFrom = c.wrongFrom;
    line.draw();
    std::vector<std::int32_t> marked;
    const std::vector<DrawCall>& calls = drawRecord().calls;
    for (std::size_t i = 0; i < calls.size(); ++i) {
      if (calls[i].texture != kWrong) continue;
      marked.push_back(calls[i].x);
      EXPECT_EQ(calls[i].y, 540);
      ASSERT_LT(i + 1, calls.size());
      EXPECT_EQ(calls[i + 1].x, calls[i].x) << "the letter's tile is drawn over its mark";
    }
    EXPECT_EQ(marked, c.markedLefts) << c.text << " from " << c.wrongFrom;
    // For the accented word this is 3 * 23 = 69; counting its five bytes would give 115.
    EXPECT_EQ(line.penX, 23 * static_cast<std::int32_t>(characterCount(c.text)))
        << "the marks move nothing";
  }
}
