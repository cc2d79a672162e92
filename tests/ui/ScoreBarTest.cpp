/*
 * Checks the score bar's picture loading, its fixed layout and how it turns numbers and initials
 * into rows of glyph tiles. The bar points at the fixture's GameState, so a test can change a
 * value after building the bar and see it in the next draw, but it works from its own copy of the
 * glyph table. Expected calls are written out or built by tiles(), and compared with what the draw
 * recorder caught. Texture ids follow load order from 1, so the made-up glyph ids begin at 100 to
 * stay apart from them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "DrawRecorder.h"
#include "ScratchFiles.h"
#include "ui/ScoreBar.h"

namespace {


// A picture to write for a test. The size matters because the bar draws its labels and strip at
// the size of loaded files, not at a fixed one.
struct Picture {
  const char* file;
  std::uint16_t width, height;
};
// Load order, with sizes that tell them apart.
const Picture kScorePicture{"images/score.tga", 200, 20};
const Picture kHighScorePicture{"images/high_score.tga", 210, 21};
const Picture kWordCountPicture{"images/num_words.tga", 220, 22};
const Picture kCorrectPicture{"images/correct.tga", 230, 23};
const Picture kBottomPicture{"images/hud_bottom.tga", 240, 12};
// Kept in load order, since the first test matches upload i with entry i. The strip must stay
// last: it has a size of its own, while the four labels share one.
const Picture kAllPictures[] = {kScorePicture, kHighScorePicture, kWordCountPicture,
                                kCorrectPicture, kBottomPicture};

// Made-up glyph textures: digits 100..109, "-" 200, capitals 300..325 and the
// space tile 400. The table stands in for the one start-up fills.
TextureTable glyphTable() {
  // Each id can be read back by eye in a failed comparison: '7' is 107 and 'C' is 302. Lowercase
  // letters are left out on purpose, so that a test can ask for a character without a glyph.
  TextureTable table;
  for (char d = '0'; d <= '9'; ++d)
    table[std::string(1, d)] = 100u + static_cast<TextureId>(d - '0');
  for (char c = 'A'; c <= 'Z'; ++c)
    table[std::string(1, c)] = 300u + static_cast<TextureId>(c - 'A');
  table["-"] = 200;
  table[""] = 400;
  return table;
}

// The texture expected for one character of a value, worked out by hand from
// the table above rather than through the game's own key rule.
TextureId expectedGlyph(char c) {
  if (c >= '0' && c <= '9') return 100u + static_cast<TextureId>(c - '0');
  if (c >= 'A' && c <= 'Z') return 300u + static_cast<TextureId>(c - 'A');
  if (c == '-') return 200;
  if (c == ' ') return 400;
  return 0;  // no key: a plain white tile
}

// Touching 23 x 25 tiles from x.
std::vector<DrawCall> tiles(const std::string& text, std::int32_t x, std::int32_t y) {
  // One call per character, each 23 further right, with no gap and no clipping. "42" from 590
  // gives tiles at 590 and 613, and an empty text gives no calls.
  std::vector<DrawCall> calls;
  for (char c : text) {
    calls.push_back({expectedGlyph(c), x, y, 23, 25});
    x += 23;
  }
  return calls;
}

std::vector<DrawCall> operator+(std::vector<DrawCall> a, const std::vector<DrawCall>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Picks the glyphs of one row by exact y. Labels do not get in, because each sits 7 above its
// digits: the score label is at 75 and its digits at 82.
std::vector<DrawCall> callsInRow(const std::vector<DrawCall>& calls, std::int32_t y) {
  std::vector<DrawCall> row;
  for (const DrawCall& c : calls) {
    if (c.y == y) row.push_back(c);
  }
  return row;
}

class ScoreBarTest : public ::testing::Test {
 protected:
  void writePictures() {
    for (const Picture& p : kAllPictures) writeTga(p.file, p.width, p.height);
  }

  ScoreBar build() {
    // Without this reset the pictures would get ids that continue from an earlier bar, and the
    // expected 1 to 5 would not match.
    drawRecord().reset();
    return ScoreBar(state, table);
  }

  // Returns the calls of one frame only, so the same bar can be drawn repeatedly while the state
  // changes between draws.
  static std::vector<DrawCall> drawn(ScoreBar& bar) {
    drawRecord().clearCalls();
    bar.draw();
    return drawRecord().calls;
  }

  // The scratch directory comes first, so it is the working directory before any picture is
  // written. State and table belong to the fixture and outlive every bar built in a test.
  ScratchDir dir{"ui"};
  GameState state;
  TextureTable table = glyphTable();
};

TEST_F(ScoreBarTest, LoadsLabelsThenStripAndKeepsItsPlaces) {
  writePictures();
  ScoreBar bar = build();

  const std::vector<UploadedTexture>& uploads = drawRecord().uploads;
  ASSERT_EQ(uploads.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(uploads[i].width, kAllPictures[i].width) << kAllPictures[i].file;
  }
  EXPECT_EQ(bar.scoreLabel, 1u);
  EXPECT_EQ(bar.highScoreLabel, 2u);
  EXPECT_EQ(bar.wordCountLabel, 3u);
  EXPECT_EQ(bar.correctCountLabel, 4u);
  EXPECT_EQ(bar.bottomImage, 5u);
  // Every label takes the size of the last label loaded.
  EXPECT_EQ(bar.labelWidth, 230);
  // All four labels are drawn at 230 by 23, the size of correct.tga, whatever the size of their
  // own file.
  EXPECT_EQ(bar.labelHeight, 23);
  EXPECT_EQ(bar.bottomWidth, 240);
  EXPECT_EQ(bar.bottomHeight, 12);

  // The bar keeps the address of the state, not a copy, which is why later changes to state show
  // up when it draws.
  EXPECT_EQ(bar.gameState, &state);
  EXPECT_EQ(bar.digitWidth, 23);
  EXPECT_EQ(bar.digitHeight, 25);
  EXPECT_EQ(bar.scoreX, 590);
  EXPECT_EQ(bar.initialsX, 700);
  EXPECT_EQ(bar.wordCountX, 660);
  EXPECT_EQ(bar.correctCountX, 679);
  EXPECT_EQ(bar.scoreY, 82);
  EXPECT_EQ(bar.highScoreY, 114);
  EXPECT_EQ(bar.wordCountY, 146);
  EXPECT_EQ(bar.correctCountY, 178);
  EXPECT_EQ(bar.glyphs, table);
}

TEST_F(ScoreBarTest, AllZeroDrawsLabelsAZeroInEachRowAndTheStrip) {
  writePictures();
  ScoreBar bar = build();
  // Nine calls: four labels, a zero for each of the four numbers, and the strip. Empty initials
  // add nothing to the high score row.
  const std::vector<DrawCall> expected{
      {1, 520, 75, 230, 23},   {2, 520, 107, 230, 23},  {3, 520, 139, 230, 23},
      {4, 520, 171, 230, 23},  {100, 590, 82, 23, 25},  {100, 590, 114, 23, 25},
      {100, 660, 146, 23, 25}, {100, 679, 178, 23, 25}, {5, 520, 203, 240, 12},
  };
  EXPECT_EQ(describe(drawn(bar)), describe(expected));
}

TEST_F(ScoreBarTest, EveryValueHasItsOwnRow) {
  writePictures();
  ScoreBar bar = build();
  state.score = 42;
  state.highScore = 907;
  state.initials = "JO";
  state.wordCount = 13;
  state.correctCount = 8;
  // All the values differ, so one drawn in another's row would be noticed. The initials share y
  // 114 with the high score and come right after it in the call order.
  const std::vector<DrawCall> expected =
      std::vector<DrawCall>{{1, 520, 75, 230, 23},
                            {2, 520, 107, 230, 23},
                            {3, 520, 139, 230, 23},
                            {4, 520, 171, 230, 23}} +
      tiles("42", 590, 82) + tiles("907", 590, 114) + tiles("JO", 700, 114) +
      tiles("13", 660, 146) + tiles("8", 679, 178) + std::vector<DrawCall>{{5, 520, 203, 240, 12}};
  EXPECT_EQ(describe(drawn(bar)), describe(expected));
}

// The minus is an ordinary glyph that takes a full tile, so the digits start 23 further right, at
// 613.
TEST_F(ScoreBarTest, NegativeScoreShowsMinusThenDigits) {
  writePictures();
  ScoreBar bar = build();
  state.score = -12;
  const std::vector<DrawCall> expected{
      {200, 590, 82, 23, 25}, {101, 613, 82, 23, 25}, {102, 636, 82, 23, 25}};
  EXPECT_EQ(describe(callsInRow(drawn(bar), 82)), describe(expected));
}

// The smallest value is the hard one: its positive counterpart does not fit in 32 bits, so the
// digits cannot be had by simply negating it. One bar serves all cases, so a shorter number must
// also leave nothing behind from a longer one.
TEST_F(ScoreBarTest, NumbersArePlainDecimalText) {
  struct Case {
    std::int32_t value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {7, "7"},
      {10, "10"},
      {305, "305"},
      {-1, "-1"},
      {-12, "-12"},
      {std::numeric_limits<std::int32_t>::max(), "2147483647"},
      {std::numeric_limits<std::int32_t>::min(), "-2147483648"},
  };
  writePictures();
  ScoreBar bar = build();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    state.score = c.value;
    state.wordCount = c.value;
    state.correctCount = c.value;
    const std::vector<DrawCall> calls = drawn(bar);
    EXPECT_EQ(describe(callsInRow(calls, 82)), describe(tiles(c.text, 590, 82)));
    EXPECT_EQ(describe(callsInRow(calls, 146)), describe(tiles(c.text, 660, 146)));
    EXPECT_EQ(describe(callsInRow(calls, 178)), describe(tiles(c.text, 679, 178)));
  }
}

// The overlap begins with five digits. Four end at 590 + 4 * 23 = 682, short of the initials at
// 700, but a fifth reaches 705.
TEST_F(ScoreBarTest, InitialsAreDrawnOverTheTailOfALongBestScore) {
  writePictures();
  ScoreBar bar = build();
  state.highScore = 123456;
  state.initials = "ABC";
  // The sixth digit sits at 705, under the "A" at 700; the initials come
  // after the number so they cover it.
  const std::vector<DrawCall> expected = tiles("123456", 590, 114) + tiles("ABC", 700, 114);
  EXPECT_EQ(expected[5].x, 705);
  EXPECT_EQ(describe(callsInRow(drawn(bar), 114)), describe(expected));
}

TEST_F(ScoreBarTest, CharactersWithoutAKeyShowWhiteAndOnlyTheBarsCopyLearnsThem) {
  writePictures();
  ScoreBar bar = build();
  state.initials = "a Z";
  const std::vector<DrawCall> expected = tiles("0", 590, 114) + tiles("a Z", 700, 114);
  // Index 0 is the high score's single zero, so the three initials are at 1 to 3.
  EXPECT_EQ(expected[1].texture, 0u);
  EXPECT_EQ(expected[2].texture, 400u) << "a blank is the space tile";
  EXPECT_EQ(describe(callsInRow(drawn(bar), 114)), describe(expected));
  // Drawing "a" adds that key to the bar's own table, so it grows by exactly one; the blank and
  // "Z" were there already. The fixture's table must not gain it.
  EXPECT_EQ(bar.glyphs.size(), table.size() + 1);
  EXPECT_EQ(bar.glyphs.count("a"), 1u);
  EXPECT_EQ(table.count("a"), 0u);
}

TEST_F(ScoreBarTest, DrawsFromTheCopyTakenAtCreation) {
  writePictures();
  ScoreBar bar = build();
  table["0"] = 999;  // later changes to the master table do not reach the bar
  // The zero still comes out as texture 100, not 999.
  EXPECT_EQ(describe(callsInRow(drawn(bar), 82)), describe(tiles("0", 590, 82)));
}

// A missing file uses up no id, so later pictures move down: without correct.tga the strip gets 4
// instead of 5. The labels then take 220 by 22 from num_words.tga, the last label that did load.
// Labels and strip fall back separately, to 260 by 25 and 260 by 18, when none of their own
// pictures is there.
TEST_F(ScoreBarTest, MissingPicturesKeepTextureZeroAndTheSizesOfTheLastThatLoaded) {
  struct Case {
    const char* name;
    std::vector<Picture> present;
    TextureId ids[5];  // score, high score, words, correct, strip
    std::int32_t labelWidth, labelHeight, bottomWidth, bottomHeight;
  } cases[] = {
      {"all present",
       {kScorePicture, kHighScorePicture, kWordCountPicture, kCorrectPicture, kBottomPicture},
       {1, 2, 3, 4, 5},
       230,
       23,
       240,
       12},
      {"correct.tga missing",
       {kScorePicture, kHighScorePicture, kWordCountPicture, kBottomPicture},
       {1, 2, 3, 0, 4},
       220,
       22,
       240,
       12},
      {"num_words.tga and correct.tga missing",
       {kScorePicture, kHighScorePicture, kBottomPicture},
       {1, 2, 0, 0, 3},
       210,
       21,
       240,
       12},
      {"score.tga missing",
       {kHighScorePicture, kWordCountPicture, kCorrectPicture, kBottomPicture},
       {0, 1, 2, 3, 4},
       230,
       23,
       240,
       12},
      {"strip missing",
       {kScorePicture, kHighScorePicture, kWordCountPicture, kCorrectPicture},
       {1, 2, 3, 4, 0},
       230,
       23,
       260,
       18},
      {"nothing present", {}, {0, 0, 0, 0, 0}, 260, 25, 260, 18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs an empty directory, or pictures written for an earlier case would still be
    // found. It ends with the loop body, which returns to the fixture's directory before the next
    // case starts.
    ScratchDir caseDir{"ui"};  // a directory of its own, entered inside the fixture's
    for (const Picture& p : c.present) writeTga(p.file, p.width, p.height);
    ScoreBar bar = build();
    EXPECT_EQ(bar.scoreLabel, c.ids[0]);
    EXPECT_EQ(bar.highScoreLabel, c.ids[1]);
    EXPECT_EQ(bar.wordCountLabel, c.ids[2]);
    EXPECT_EQ(bar.correctCountLabel, c.ids[3]);
    EXPECT_EQ(bar.bottomImage, c.ids[4]);
    const std::int32_t w = c.labelWidth;
    const std::int32_t h = c.labelHeight;
    // Only the sizes and ids of labels and strip vary between cases. Their positions and the
    // digits stay the same even when no picture loads.
    const std::vector<DrawCall> expected =
        std::vector<DrawCall>{{c.ids[0], 520, 75, w, h},
                              {c.ids[1], 520, 107, w, h},
                              {c.ids[2], 520, 139, w, h},
                              {c.ids[3], 520, 171, w, h}} +
        tiles("0", 590, 82) + tiles("0", 590, 114) + tiles("0", 660, 146) + tiles("0", 679, 178) +
        std::vector<DrawCall>{{c.ids[4], 520, 203, c.bottomWidth, c.bottomHeight}};
    EXPECT_EQ(describe(drawn(bar)), describe(expected));
  }
}

}  // namespace
