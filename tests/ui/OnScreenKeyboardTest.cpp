// The keyboard's draw record: every key where its layout puts it, in its
// finger's cap, with the falling words' tiles, and the next key lit.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "DrawRecorder.h"
#include "ScratchFiles.h"
#include "base/GameFiles.h"
#include "ui/OnScreenKeyboard.h"

namespace {

// The fixture writes this many pictures, and their ids must be consecutive in GameFileId from
// keyLittle on. isCap also takes the last of them, texture 23, to be the legend, so a picture
// added to or taken from that run changes this number.
constexpr std::size_t kPictures = 23;

// Counts from 0, so pictureAt(0) is keyLittle. It undoes texture() in the fixture, whose ids count
// from 1: pictureAt(t - 1) is the picture behind texture t.
GameFileId pictureAt(std::size_t i) {
  return static_cast<GameFileId>(static_cast<std::size_t>(GameFileId::keyLittle) + i);
}

// Made-up tile textures: capitals from 500, digits from 600, É 700.
TextureTable glyphTable() {
  // These ids start far above the 23 picture textures, so a tile in the draw record is never taken
  // for a cap. C, for example, is 502.
  TextureTable table;
  for (char c = 'A'; c <= 'Z'; ++c) table[std::string(1, c)] = 500u + (c - 'A');
  for (char d = '0'; d <= '9'; ++d) table[std::string(1, d)] = 600u + (d - '0');
  table["É"] = 700;
  return table;
}

class OnScreenKeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (std::size_t i = 0; i < kPictures; ++i) {
      const GameFile& file = gameFile(pictureAt(i));
      // Each picture is written at the size the game's own table gives, which lets a test compare
      // a drawn cap with file.width and file.height.
      writeTga(file.path, file.width, file.height);
    }
    // texture() counts on the keyboard's first upload being number 1, so the record is reset
    // before a keyboard is built. Tests that build several and compare textures reset it again
    // before each one.
    drawRecord().reset();
  }

  // The texture the keyboard got for a picture: uploads come in the table's order.
  static TextureId texture(GameFileId id) {
    // With uploads numbered from 1, keyLittle is texture 1 and the picture after it 2.
    return static_cast<TextureId>(static_cast<std::size_t>(id) -
                                  static_cast<std::size_t>(GameFileId::keyLittle) + 1);
  }

  // Clears the calls of any earlier draw first, so the result holds one picture of the keyboard.
  // It is a copy, which a later draw does not change.
  static std::vector<DrawCall> drawn(const OnScreenKeyboard& keyboard, const LitKeys& lit) {
    drawRecord().clearCalls();
    keyboard.draw(lit);
    return drawRecord().calls;
  }

  // The call that drew the cap at the key's place.
  static const DrawCall* capAt(const std::vector<DrawCall>& calls,
                               const OnScreenKeyboard::Rect& r) {
    // The whole rectangle has to match, so the smaller tile lying on the cap is passed over. The
    // pointer goes into the caller's vector and holds only until that vector is assigned again.
    for (const DrawCall& c : calls) {
      if (c.x == r.x && c.y == r.y && c.w == r.width && c.h == r.height) return &c;
    }
    return nullptr;
  }

  // Turns a row and column into the index that placeOf, capLabel and KeyPress take. A negative
  // result means the layout has no key there.
  static std::int32_t keyAt(LayoutName name, int row, int column) {
    const KeyboardLayout& layout = keyboardLayout(name);
    for (std::size_t i = 0; i < layout.keyCount; ++i) {
      if (layout.keys[i].row == row && layout.keys[i].column == column) {
        return static_cast<std::int32_t>(i);
      }
    }
    return -2;
  }

  // As a member it exists before SetUp writes the pictures and lasts until the test is over.
  ScratchDir dir{"on-screen-keyboard"};
};

// The comparisons are strict, so caps that only touch do not overlap: one from x 0, 24 wide, and
// the next from x 24 are apart.
bool overlap(const DrawCall& a, const DrawCall& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Lit and unlit caps both count, textures 1 to 22. Tiles, from 500 up, and the legend, 23, do not.
bool isCap(TextureId texture) {
  return texture >= 1 && texture <= kPictures - 1;  // all but the legend
}

}  // namespace

TEST_F(OnScreenKeyboardTest, EveryLayoutDrawsItsKeysBelowThePlayPictureApartAndBigEnough) {
  for (LayoutName name : kAllLayouts) {
    drawRecord().reset();
    OnScreenKeyboard keyboard(name, glyphTable());
    ASSERT_TRUE(keyboard.ready());
    const std::vector<DrawCall> calls = drawn(keyboard, LitKeys{});
    std::vector<DrawCall> caps;
    for (const DrawCall& c : calls) {
      // y grows downwards, so the keyboard's strip begins where the play picture ends. These
      // bounds hold for tiles and the legend as well as caps.
      EXPECT_GE(c.y, kWindowHeight) << layoutCode(name) << describe({c});
      EXPECT_LE(c.y + c.h, kWindowHeight + OnScreenKeyboard::kHeight) << describe({c});
      EXPECT_GE(c.x, 0);
      EXPECT_LE(c.x + c.w, kWindowWidth) << describe({c});
      // Only caps are gathered, because a tile lies on its cap by design and would fail the
      // overlap check.
      if (isCap(c.texture)) caps.push_back(c);
    }
    // A cap for each key, both Shifts, AltGr, Space, Backspace and Return.
    EXPECT_EQ(caps.size(), keyboardLayout(name).keyCount + 6) << layoutCode(name);
    for (std::size_t a = 0; a < caps.size(); ++a) {
      EXPECT_GE(caps[a].w, 24);
      EXPECT_GE(caps[a].h, 24);
      // Starting at a + 1 compares each pair once and never a cap with itself.
      for (std::size_t b = a + 1; b < caps.size(); ++b) {
        EXPECT_FALSE(overlap(caps[a], caps[b])) << layoutCode(name) << " caps overlap:\n"
                                                << describe({caps[a], caps[b]});
      }
    }
    // Each cap at its picture's own size: a stretched Shift would squeeze its arrow.
    for (const DrawCall& c : caps) {
      const GameFile& file = gameFile(pictureAt(c.texture - 1));
      EXPECT_EQ(c.w, file.width) << layoutCode(name) << " " << file.path;
      EXPECT_EQ(c.h, file.height) << layoutCode(name) << " " << file.path;
    }
    // The legend beside the keys.
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const DrawCall& c) {
                              return c.texture == texture(GameFileId::keyboardLegend);
                            }),
              1);
  }
}

TEST_F(OnScreenKeyboardTest, LettersStandWhereTheLayoutPutsThemWithTheGamesTiles) {
  struct Case {
    LayoutName layout;
    int row, column;
    TextureId tile;
  };
  // The same place gives different tiles by layout: row 1, column 0 is Q, 516, on us and A, 500,
  // on fr.
  const Case cases[] = {
      {LayoutName::us, 2, 0, 500 + 'A' - 'A'},
      {LayoutName::us, 1, 0, 500 + 'Q' - 'A'},
      {LayoutName::fr, 1, 0, 500 + 'A' - 'A'},
      {LayoutName::fr, 2, 0, 500 + 'Q' - 'A'},
      {LayoutName::de, 1, 5, 500 + 'Z' - 'A'},
      {LayoutName::de, 3, 1, 500 + 'Y' - 'A'},
      {LayoutName::us, 0, 1, 601},  // 1
      {LayoutName::fr, 0, 1, 601},  // & has no tile: Shift's 1
      {LayoutName::fr, 0, 2, 700},  // é's own key shows É
  };
  for (const Case& c : cases) {
    drawRecord().reset();
    OnScreenKeyboard keyboard(c.layout, glyphTable());
    const std::int32_t key = keyAt(c.layout, c.row, c.column);
    // Stops before placeOf is handed the negative result of a failed lookup.
    ASSERT_GE(key, 0);
    const OnScreenKeyboard::Rect at = keyboard.placeOf(key);
    const std::vector<DrawCall> calls = drawn(keyboard, LitKeys{});
    // The tile sits 1 px right of and 2 px below the cap's corner: a cap at 100, 500 has its tile
    // at 101, 502.
    const DrawCall tile{c.tile, at.x + 1, at.y + 2, 23, 25};
    EXPECT_NE(std::find(calls.begin(), calls.end(), tile), calls.end())
        << layoutCode(c.layout) << " " << c.row << "," << c.column << "\n"
        << describe(calls);
  }
  // The same key shows a different letter on us and fr, at the same place.
  OnScreenKeyboard us(LayoutName::us, glyphTable()), fr(LayoutName::fr, glyphTable());
  // Only labels are compared here, so it does not matter that the record was not reset between
  // these two keyboards.
  EXPECT_EQ(us.capLabel(keyAt(LayoutName::us, 2, 0)), "A");
  EXPECT_EQ(fr.capLabel(keyAt(LayoutName::fr, 2, 0)), "Q");
  EXPECT_EQ(fr.capLabel(keyAt(LayoutName::fr, 1, 10)), "");  // the ^ dead key
}

TEST_F(OnScreenKeyboardTest, EachKeyWearsItsFingersCap) {
  OnScreenKeyboard keyboard(LayoutName::us, glyphTable());
  const std::vector<DrawCall> calls = drawn(keyboard, LitKeys{});
  // Each index finger has two columns, 3 and 4 on the left hand, 5 and 6 on the right, and the
  // right little finger has 9 and 10.
  const std::pair<int, GameFileId> homeRow[] = {
      {0, GameFileId::keyLittle}, {1, GameFileId::keyRing},    {2, GameFileId::keyMiddle},
      {3, GameFileId::keyIndex},  {4, GameFileId::keyIndex},   {5, GameFileId::keyIndex},
      {6, GameFileId::keyIndex},  {7, GameFileId::keyMiddle},  {8, GameFileId::keyRing},
      {9, GameFileId::keyLittle}, {10, GameFileId::keyLittle},
  };
  for (const auto& [column, picture] : homeRow) {
    const DrawCall* cap = capAt(calls, keyboard.placeOf(keyAt(LayoutName::us, 2, column)));
    ASSERT_NE(cap, nullptr) << column;
    EXPECT_EQ(cap->texture, texture(picture)) << "home row column " << column;
  }
  // Space is not among the layout's keys, so its place is asked for by kSpaceKey instead of by
  // keyAt.
  const DrawCall* space = capAt(calls, keyboard.placeOf(kSpaceKey));
  ASSERT_NE(space, nullptr);
  EXPECT_EQ(space->texture, texture(GameFileId::keySpace));
}

TEST_F(OnScreenKeyboardTest, TheNextKeyItsShiftOnTheOtherHandAltGrAndBackspaceLight) {
  OnScreenKeyboard keyboard(LayoutName::fr, glyphTable());
  const auto count = [](const std::vector<DrawCall>& calls, GameFileId id) {
    return std::count_if(calls.begin(), calls.end(),
                         [&](const DrawCall& c) { return c.texture == texture(id); });
  };
  // Nothing to type: nothing lit.
  std::vector<DrawCall> calls = drawn(keyboard, LitKeys{});
  for (GameFileId lit : {GameFileId::keyLit, GameFileId::keyShiftLit, GameFileId::keyShiftShortLit,
                         GameFileId::keyAltGrLit, GameFileId::keySpaceLit,
                         GameFileId::keyBackspaceLit, GameFileId::keyReturnShortLit}) {
    EXPECT_EQ(count(calls, lit), 0);
  }
  // 1 on AZERTY: the & key, a left-hand key, with the right Shift.
  const std::int32_t one = keyAt(LayoutName::fr, 0, 1);
  // KeyPress takes the key, then Shift, then AltGr; the last flag of LitKeys is Backspace.
  calls = drawn(keyboard, LitKeys{KeyPress{one, true, false}, false});
  const DrawCall* cap = capAt(calls, keyboard.placeOf(one));
  ASSERT_NE(cap, nullptr);
  EXPECT_EQ(cap->texture, texture(GameFileId::keyLit));
  // The Shift lights with a picture of its own, so it adds nothing to this count.
  EXPECT_EQ(count(calls, GameFileId::keyLit), 1);
  // Shift caps come in several widths, each with its own lit picture, so any of the three counts
  // as a lit Shift.
  const auto isLitShift = [](const DrawCall& c) {
    return c.texture == texture(GameFileId::keyShiftLit) ||
           c.texture == texture(GameFileId::keyShiftShortLit) ||
           c.texture == texture(GameFileId::keyShiftLeftLit);
  };
  // Has to stop the test on failure, since the iterator found next is dereferenced.
  ASSERT_EQ(std::count_if(calls.begin(), calls.end(), isLitShift), 1);
  const auto litShift = std::find_if(calls.begin(), calls.end(), isLitShift);
  // Which Shift it is shows by its place, not its picture: more than 200 px to the right of the
  // key.
  EXPECT_GT(litShift->x, keyboard.placeOf(one).x + 200) << "the right Shift";
  // ? is Shift and the comma key, a right-hand key: the left Shift.
  const std::int32_t comma = keyAt(LayoutName::fr, 3, 7);
  // Assigning calls ends the use of cap and litShift, which point into the old vector.
  calls = drawn(keyboard, LitKeys{KeyPress{comma, true, false}, false});
  ASSERT_EQ(std::count_if(calls.begin(), calls.end(), isLitShift), 1);
  const auto leftShift = std::find_if(calls.begin(), calls.end(), isLitShift);
  // AZERTY's left Shift is the short one, beside the < key.
  EXPECT_EQ(leftShift->texture, texture(GameFileId::keyShiftShortLit));
  EXPECT_LT(leftShift->x, keyboard.placeOf(comma).x - 200) << "the left Shift";
  // # is AltGr+3.
  calls = drawn(keyboard, LitKeys{KeyPress{keyAt(LayoutName::fr, 0, 3), false, true}, false});
  EXPECT_EQ(count(calls, GameFileId::keyAltGrLit), 1);
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(), isLitShift), 0);
  // Space, and Backspace after a wrong letter.
  calls = drawn(keyboard, LitKeys{KeyPress{kSpaceKey, false, false}, false});
  EXPECT_EQ(count(calls, GameFileId::keySpaceLit), 1);
  EXPECT_EQ(count(calls, GameFileId::keyLit), 0);
  // No next key, only the Backspace flag, so no ordinary key may light.
  calls = drawn(keyboard, LitKeys{std::nullopt, true});
  EXPECT_EQ(count(calls, GameFileId::keyBackspaceLit), 1);
  EXPECT_EQ(count(calls, GameFileId::keyLit), 0);
}

TEST_F(OnScreenKeyboardTest, AFolderWithoutItsPicturesIsNotReady) {
  // SetUp has written every picture; one is taken away before the keyboard is built, and a single
  // gap must be enough to make ready() false.
  std::filesystem::remove(gameFile(GameFileId::keyboardLegend).path);
  drawRecord().reset();
  EXPECT_FALSE(OnScreenKeyboard(LayoutName::us, glyphTable()).ready());
}
