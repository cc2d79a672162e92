/*
 * Checks the menu's side panel from both ends: clicks go in through an input snapshot, and the
 * game state, the panel's fields and the recorded draw calls are compared with what should come
 * out. The expected drawings are put together from named pieces, whose texture ids rest on the
 * order in which pictures are loaded. So the recorder has to be reset before a panel is built, and
 * the pictures written before that. Many tables start a new panel for each case; where steps share
 * one panel, each builds on the state the last one left.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "DrawRecorder.h"
#include "ScratchFiles.h"
#include "ui/MenuPanel.h"

namespace {

struct Picture {
  const char* file;
  std::uint16_t width, height;
};

// The fourteen pictures in the order the panel loads them. Each file has its
// own small size, unlike any size the panel draws, so every rectangle below
// proves the picture is stretched to its fixed place.
const Picture kPictures[] = {
    {"images/logo.tga", 2, 1},         {"images/vertBorder.tga", 3, 1},
    {"images/horzBorder.tga", 4, 1},   {"images/cloud_background.tga", 5, 1},
    {"images/textTypeArea.tga", 6, 1}, {"images/options.tga", 7, 1},
    {"images/options_open.tga", 8, 1}, {"images/help.tga", 9, 1},
    {"images/help_open.tga", 10, 1},   {"images/help_instructions.tga", 11, 1},
    {"images/about.tga", 12, 1},       {"images/about_open.tga", 13, 1},
    {"images/marker_left.tga", 14, 1}, {"images/marker_right.tga", 15, 1},
};

// Ids the recorder hands out in load order: the pictures, then one check mark
// per category entry, then the music option's.
enum : TextureId {
  kLogo = 1,
  kVertBorder,
  kHorzBorder,
  kCloud,
  kTextTypeArea,
  kOptions,
  kOptionsOpen,
  kHelp,
  kHelpOpen,
  kHelpInstructions,
  kAbout,
  kAboutOpen,
  kMarkerLeft,
  kMarkerRight,
  kFirstCheckMark,
};
// Seven category entries take ids 15 to 21, so the music option's mark is 22. A new category row
// moves this id as well as the ones in the table.
constexpr TextureId kMusicCheckMark = kFirstCheckMark + 7;
// Unlike 20 by 15, the size an entry has when the picture is missing, so a test can tell a size
// read from the file from the default.
constexpr std::uint16_t kCheckWidth = 12;
constexpr std::uint16_t kCheckHeight = 9;

// Both top and bottom belong to the row. The pixels between one row's bottom and the next row's
// top, such as 304 to 311, belong to no row.
struct CategoryRow {
  const char* name;
  std::int32_t top, bottom;
};
// A row's place here is also its index in categoryOptions and its offset from kFirstCheckMark, so
// the order matters as much as the bounds.
const CategoryRow kRows[] = {
    {"default", 286, 303},        {"animals", 312, 329}, {"places", 339, 356}, {"things", 364, 381},
    {"transportation", 390, 407}, {"music", 416, 433},   {"anime", 440, 457},
};

using Spot = std::pair<std::int32_t, std::int32_t>;
// Points inside the input snapshot's button hot spots.
constexpr Spot kOptionsButton{600, 240};
constexpr Spot kHelpButton{570, 280};
constexpr Spot kAboutButton{570, 320};

// Joins pieces of a drawing in draw order. The left side is taken by value, so a chain of + goes
// on filling one temporary and leaves the named constants as they were.
std::vector<DrawCall> operator+(std::vector<DrawCall> a, const std::vector<DrawCall>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const std::vector<DrawCall> kLogoCall{{kLogo, 520, 20, 260, 55}};
const std::vector<DrawCall> kClosedButtons{
    {kAbout, 520, 300, 260, 40}, {kHelp, 520, 260, 260, 40}, {kOptions, 520, 220, 260, 40}};
// The open Options picture reaches from y 220 to 520 and so covers the places of Help and About,
// which are not drawn with it.
const std::vector<DrawCall> kOptionsPanel{{kOptionsOpen, 520, 220, 260, 300}};
// The About panel opens downwards from y 300, so the Help and Options buttons above it are still
// drawn.
const std::vector<DrawCall> kAboutPanel{
    {kAboutOpen, 520, 300, 260, 250}, {kHelp, 520, 260, 260, 40}, {kOptions, 520, 220, 260, 40}};
const std::vector<DrawCall> kHelpPanel{{kAbout, 520, 300, 260, 40},
                                       {kHelpOpen, 520, 260, 260, 40},
                                       {kHelpInstructions, 20, 20, 480, 480},
                                       {kOptions, 520, 220, 260, 40}};
// Drawn after the side panels. Its 500 by 500 square would hide the Help instructions at (20, 20),
// which is why the Help drawing below goes without it.
const std::vector<DrawCall> kCloudCall{{kCloud, 0, 0, 500, 500}};
const std::vector<DrawCall> kMarkersBordersTypingArea{
    {kMarkerLeft, 20, 80, 10, 17},     {kMarkerRight, 490, 80, 10, 17},
    {kVertBorder, 0, 0, 20, 800},      {kVertBorder, 500, 0, 20, 800},
    {kVertBorder, 780, 0, 20, 800},    {kHorzBorder, 0, 0, 800, 20},
    {kHorzBorder, 0, 500, 500, 20},    {kHorzBorder, 0, 580, 800, 20},
    {kTextTypeArea, 20, 520, 760, 60},
};
// A check mark sits one pixel right of its option's left edge and two below its top: 745 + 1 and
// 490 + 2 here, 286 + 2 = 288 for the default category.
const std::vector<DrawCall> kMusicCheck{{kMusicCheckMark, 746, 492, kCheckWidth, kCheckHeight}};
const std::vector<DrawCall> kDefaultCheck{{kFirstCheckMark, 746, 288, kCheckWidth, kCheckHeight}};

// Built at start-up from the pieces above. Constants in one source file are initialized from top
// to bottom, so the sums must stay below their parts.
const std::vector<DrawCall> kNothingOpen =
    kLogoCall + kClosedButtons + kCloudCall + kMarkersBordersTypingArea;
const std::vector<DrawCall> kOptionsOpenAtStart = kLogoCall + kOptionsPanel + kCloudCall +
                                                  kMarkersBordersTypingArea + kMusicCheck +
                                                  kDefaultCheck;
const std::vector<DrawCall> kAboutOpenDrawing =
    kLogoCall + kAboutPanel + kCloudCall + kMarkersBordersTypingArea;
const std::vector<DrawCall> kHelpOpenDrawing = kLogoCall + kHelpPanel + kMarkersBordersTypingArea;

class MenuPanelTest : public ::testing::Test {
 protected:
  // Called by the tests themselves and not by a SetUp, because one test needs the folder to be
  // empty.
  void writePictures() {
    for (const Picture& p : kPictures) writeTga(p.file, p.width, p.height);
    writeTga("images/selected.tga", kCheckWidth, kCheckHeight);
  }

  // A fresh run: new state and snapshot, and a panel whose ids start at 1.
  MenuPanel& start() {
    // The old panel works on state and input, so it goes before they are replaced. The recorder's
    // reset must come before the new panel loads its pictures, or the ids would not match the
    // enum.
    panel.reset();
    state = GameState{};
    input = InputSnapshot(state);
    drawRecord().reset();
    panel.emplace(input, state);
    return *panel;
  }

  // One frame's input: the snapshot takes the left press, then the panel.
  void click(Spot spot) {
    input.handleClick(spot.first, spot.second);
    panel->handleClicks();
    // Ends the press. Without this the next handleClicks would find the same click still waiting.
    input.clearFrameInput();
  }

  // Returns a copy of this one drawing's calls, so an earlier result outlives the clearing done by
  // the next call.
  std::vector<DrawCall> drawn() {
    drawRecord().clearCalls();
    panel->draw();
    return drawRecord().calls;
  }

  // Counts the flags themselves, so a second entry left selected shows up even when selectedIndex
  // is right.
  int selectedCount() const {
    int n = 0;
    for (const OptionEntry& e : panel->categoryOptions) n += e.isSelected ? 1 : 0;
    return n;
  }

  ScratchDir dir{"ui"};
  GameState state;
  InputSnapshot input{state};
  std::optional<MenuPanel> panel;
};

TEST_F(MenuPanelTest, StartsOnDefaultWithMusicOnAndLoadsPicturesThenCheckMarks) {
  writePictures();
  // Set before the panel is built to prove that building it overwrites the category. start() would
  // not do here, since it replaces the state with a new one.
  state.category = "stale";
  input = InputSnapshot(state);
  drawRecord().reset();
  panel.emplace(input, state);

  EXPECT_EQ(state.category, "default");
  EXPECT_TRUE(state.musicOn);
  EXPECT_FALSE(state.playSelectSound);
  EXPECT_EQ(panel->selectedCategory, "default");
  EXPECT_EQ(panel->selectedIndex, 0);
  EXPECT_EQ(panel->musicClicks, 0);

  const std::vector<UploadedTexture>& uploads = drawRecord().uploads;
  // Fourteen pictures, then eight loads of the one check mark file: seven for the categories and
  // one for music.
  ASSERT_EQ(uploads.size(), 14u + 8u);
  for (std::size_t i = 0; i < 14; ++i) {
    EXPECT_EQ(uploads[i].width, kPictures[i].width) << kPictures[i].file;
  }
  for (std::size_t i = 14; i < uploads.size(); ++i) {
    EXPECT_EQ(uploads[i].width, kCheckWidth) << "load " << i << " is a check mark";
  }

  const TextureId fields[] = {panel->logo,
                              panel->vertBorder,
                              panel->horzBorder,
                              panel->cloudBackground,
                              panel->textTypeArea,
                              panel->optionsButton,
                              panel->optionsOpenPanel,
                              panel->helpButton,
                              panel->helpOpenButton,
                              panel->helpInstructions,
                              panel->aboutButton,
                              panel->aboutOpenPanel,
                              panel->markerLeft,
                              panel->markerRight};
  // The widths above prove the order of the files; this proves that each field holds its own
  // picture, so two swapped assignments would fail here.
  for (std::size_t i = 0; i < 14; ++i) {
    EXPECT_EQ(fields[i], static_cast<TextureId>(kLogo + i)) << kPictures[i].file;
  }

  ASSERT_EQ(panel->categoryOptions.size(), 7u);
  for (std::size_t i = 0; i < 7; ++i) {
    const OptionEntry& e = panel->categoryOptions[i];
    SCOPED_TRACE(kRows[i].name);
    EXPECT_EQ(e.name, kRows[i].name);
    EXPECT_EQ(e.left, 745);
    EXPECT_EQ(e.right, 767);
    EXPECT_EQ(e.top, kRows[i].top);
    EXPECT_EQ(e.bottom, kRows[i].bottom);
    EXPECT_EQ(e.isSelected, i == 0);
    EXPECT_EQ(e.texture, static_cast<TextureId>(kFirstCheckMark + i));
    EXPECT_EQ(e.width, kCheckWidth);
    EXPECT_EQ(e.height, kCheckHeight);
  }
  const OptionEntry& music = panel->musicOption;
  EXPECT_EQ(music.name, "playMusicOption");
  EXPECT_EQ(music.left, 745);
  EXPECT_EQ(music.right, 767);
  EXPECT_EQ(music.top, 490);
  EXPECT_EQ(music.bottom, 507);
  EXPECT_TRUE(music.isSelected);
  EXPECT_EQ(music.texture, kMusicCheckMark);
}

TEST_F(MenuPanelTest, DrawsEachPanelStateInOrder) {
  struct Case {
    const char* name;
    std::vector<Spot> buttonClicks;
    std::vector<DrawCall> expected;
  } cases[] = {
      {"nothing open", {}, kNothingOpen},
      {"Options open, check marks on top", {kOptionsButton}, kOptionsOpenAtStart},
      {"Options closed again", {kOptionsButton, kOptionsButton}, kNothingOpen},
      {"About open", {kAboutButton}, kAboutOpenDrawing},
      {"About closed again", {kAboutButton, kAboutButton}, kNothingOpen},
      {"Help open, no cloud background", {kHelpButton}, kHelpOpenDrawing},
      {"Help closed again", {kHelpButton, kHelpButton}, kNothingOpen},
      {"Options ignored while Help is open", {kHelpButton, kOptionsButton}, kHelpOpenDrawing},
      {"Help ignored while About is open", {kAboutButton, kHelpButton}, kAboutOpenDrawing},
  };
  writePictures();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new panel for each case puts the click counts back to zero; a button's second click closes
    // what the first one opened.
    start();
    for (const Spot& s : c.buttonClicks) click(s);
    // Compared as text, so that a failure prints the two lists of calls in readable form.
    EXPECT_EQ(describe(drawn()), describe(c.expected));
  }
}

// The input snapshot keeps each click count's parity equal to its flag; these
// states break that on purpose to show which of the two each drawing step
// reads: the click counts choose the button pictures, helpOpen hides the cloud
// background and optionsOpen shows the check marks.
TEST_F(MenuPanelTest, EachDrawingStepReadsItsOwnOpenState) {
  // Three About clicks stand for any odd count, so a test for exactly one click would fail. The
  // Options count and flag are set apart from each other: the count alone gives the open picture
  // without check marks, the flag alone gives check marks over closed buttons.
  struct Case {
    const char* name;
    std::int32_t optionsClickCount;
    bool optionsOpen;
    std::int32_t aboutClickCount;
    bool helpOpen;
    std::vector<DrawCall> expected;
  } cases[] = {
      {"odd Options count alone", 1, false, 0, false,
       kLogoCall + kOptionsPanel + kCloudCall + kMarkersBordersTypingArea},
      {"optionsOpen alone", 0, true, 0, false,
       kLogoCall + kClosedButtons + kCloudCall + kMarkersBordersTypingArea + kMusicCheck +
           kDefaultCheck},
      {"odd About count alone", 0, false, 3, false, kAboutOpenDrawing},
      {"helpOpen alone", 0, false, 0, true, kHelpOpenDrawing},
  };
  writePictures();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start();
    input.optionsClickCount = c.optionsClickCount;
    input.optionsOpen = c.optionsOpen;
    input.aboutClickCount = c.aboutClickCount;
    // For Help the flag also picks the pictures: the last case sets nothing else and still expects
    // the open button and the instructions.
    input.helpOpen = c.helpOpen;
    EXPECT_EQ(describe(drawn()), describe(c.expected));
  }
}

TEST_F(MenuPanelTest, MissingPicturesDrawWithTextureZeroAndDefaultCheckMarkSize) {
  start();  // the scratch directory holds no pictures
  EXPECT_TRUE(drawRecord().uploads.empty());
  EXPECT_EQ(state.category, "default");
  for (const OptionEntry& e : panel->categoryOptions) {
    EXPECT_EQ(e.texture, 0u);
    EXPECT_EQ(e.width, 20);
    EXPECT_EQ(e.height, 15);
  }
  click(kOptionsButton);
  // The same rectangles in the same order as kOptionsOpenAtStart, with texture 0 throughout. A
  // missing picture does not drop its draw call, and only the check marks change size.
  const std::vector<DrawCall> expected{
      {0, 520, 20, 260, 55}, {0, 520, 220, 260, 300}, {0, 0, 0, 500, 500},  {0, 20, 80, 10, 17},
      {0, 490, 80, 10, 17},  {0, 0, 0, 20, 800},      {0, 500, 0, 20, 800}, {0, 780, 0, 20, 800},
      {0, 0, 0, 800, 20},    {0, 0, 500, 500, 20},    {0, 0, 580, 800, 20}, {0, 20, 520, 760, 60},
      {0, 746, 492, 20, 15}, {0, 746, 288, 20, 15},
  };
  EXPECT_EQ(describe(drawn()), describe(expected));
}

TEST_F(MenuPanelTest, ClickBoundsOfTheOptions) {
  struct Case {
    Spot at;
    const char* category;  // GameState.category afterwards
    bool musicOn;
    bool sound;
  };
  // Two opposite corners for each row, then the points just outside and the music option's edges.
  // Category bounds include their edges while the music option's do not: x 745 selects a category
  // but leaves the music alone, and 746 is the first x that switches it.
  std::vector<Case> cases;
  // Every category entry takes its own corners, both edges included; the one
  // already selected ("default") ignores them.
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    const bool changes = i != 0;
    cases.push_back({{745, kRows[i].top}, kRows[i].name, true, changes});
    cases.push_back({{767, kRows[i].bottom}, kRows[i].name, true, changes});
  }
  const Case outside[] = {
      {{744, 312}, "default", true, false},  // left of "animals"
      {{768, 329}, "default", true, false},  // right of "animals"
      {{745, 311}, "default", true, false},  // the gap above "animals"
      {{767, 330}, "default", true, false},  // the gap below "animals"
      {{756, 458}, "default", true, false},  // below "anime"
      // The music option takes only clicks strictly inside x 745..767, y 490..507.
      {{745, 495}, "default", true, false},
      {{746, 495}, "default", false, true},
      {{766, 495}, "default", false, true},
      {{767, 495}, "default", true, false},
      {{750, 490}, "default", true, false},
      {{750, 491}, "default", false, true},
      {{750, 506}, "default", false, true},
      {{750, 507}, "default", true, false},
  };
  cases.insert(cases.end(), std::begin(outside), std::end(outside));

  writePictures();
  for (const Case& c : cases) {
    SCOPED_TRACE("click at (" + std::to_string(c.at.first) + ", " + std::to_string(c.at.second) +
                 ")");
    start();
    click(kOptionsButton);
    // Opening Options sets this flag too; cleared here, it can tell only of the click under test.
    state.playSelectSound = false;  // the button's own sound
    click(c.at);
    EXPECT_EQ(state.category, c.category);
    EXPECT_EQ(panel->selectedCategory, c.category);
    // The choice is held in three places, the state's category, the panel's name and its index,
    // and they must agree after every click, hit or miss.
    EXPECT_EQ(panel->categoryOptions[static_cast<std::size_t>(panel->selectedIndex)].name,
              c.category);
    EXPECT_EQ(selectedCount(), 1);
    EXPECT_EQ(state.musicOn, c.musicOn);
    // Music starts on, so with a single click it is off exactly when that click was counted.
    EXPECT_EQ(panel->musicClicks, c.musicOn ? 0 : 1);
    EXPECT_EQ(state.playSelectSound, c.sound);
  }
}

TEST_F(MenuPanelTest, CategoriesFormOneRadioGroup) {
  writePictures();
  start();
  click(kOptionsButton);

  // The steps run on one panel, and the silent ones depend on the step before: a click is silent
  // because its entry is already selected.
  struct Step {
    Spot at;
    const char* selected;
    std::int32_t index;
    bool sound;
  } steps[] = {
      {{745, 312}, "animals", 1, true},
      {{760, 320}, "animals", 1, false},  // the selected entry again: nothing at all
      {{767, 457}, "anime", 6, true},
      {{750, 300}, "default", 0, true},
      {{750, 300}, "default", 0, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.selected);
    state.playSelectSound = false;
    click(s.at);
    EXPECT_EQ(state.playSelectSound, s.sound);
    EXPECT_EQ(state.category, s.selected);
    EXPECT_EQ(panel->selectedCategory, s.selected);
    EXPECT_EQ(panel->selectedIndex, s.index);
    EXPECT_EQ(selectedCount(), 1);
    EXPECT_TRUE(panel->categoryOptions[static_cast<std::size_t>(s.index)].isSelected);
    // Only the chosen entry shows a check mark.
    const std::vector<DrawCall> calls = drawn();
    const OptionEntry& chosen = panel->categoryOptions[static_cast<std::size_t>(s.index)];
    // The category's mark is the last call and the music mark the one before it. For "animals" the
    // mark lies at y 312 + 2 = 314.
    EXPECT_EQ(describe({calls.back()}),
              describe({{chosen.texture, 746, chosen.top + 2, kCheckWidth, kCheckHeight}}));
    EXPECT_EQ(describe({calls[calls.size() - 2]}), describe(kMusicCheck));
  }
  EXPECT_TRUE(state.musicOn);
}

TEST_F(MenuPanelTest, OptionsTakeNoClicksWhileTheirPanelIsClosed) {
  struct Case {
    const char* name;
    std::vector<Spot> buttonClicks;
  } cases[] = {
      {"nothing open", {}},
      {"Options opened and closed", {kOptionsButton, kOptionsButton}},
      {"Help open", {kHelpButton}},
      {"About open", {kAboutButton}},
  };
  // Points that would choose "animals", choose "anime" and switch the music twice if the panel
  // were open.
  const Spot optionSpots[] = {{745, 312}, {767, 457}, {746, 495}, {756, 500}};
  writePictures();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start();
    for (const Spot& s : c.buttonClicks) click(s);
    state.playSelectSound = false;
    for (const Spot& s : optionSpots) click(s);
    EXPECT_EQ(state.category, "default");
    EXPECT_EQ(panel->selectedIndex, 0);
    EXPECT_TRUE(panel->categoryOptions[0].isSelected);
    EXPECT_EQ(selectedCount(), 1);
    EXPECT_TRUE(state.musicOn);
    // The count is needed beside musicOn: two music clicks wrongly taken would turn it off and on
    // again, and the flag alone would look untouched.
    EXPECT_EQ(panel->musicClicks, 0);
    EXPECT_FALSE(state.playSelectSound);
  }
}

TEST_F(MenuPanelTest, AClickFromAnEarlierFrameIsNotTakenAgain) {
  writePictures();
  start();
  click(kOptionsButton);
  click({746, 495});
  ASSERT_EQ(panel->musicClicks, 1);
  // The position stays in the snapshot after the frame, but no new press came.
  panel->handleClicks();
  panel->handleClicks();
  // Were the old press taken by both calls, the music would have gone on and off again and musicOn
  // would still be false. The count, 3 instead of 1, is what would show it.
  EXPECT_EQ(panel->musicClicks, 1);
  EXPECT_FALSE(state.musicOn);
}

TEST_F(MenuPanelTest, MusicToggleHidesAndShowsItsCheckMark) {
  writePictures();
  start();
  click(kOptionsButton);
  // The start drawing without the music mark; the category's mark is not affected by the switch.
  const std::vector<DrawCall> musicOff =
      kLogoCall + kOptionsPanel + kCloudCall + kMarkersBordersTypingArea + kDefaultCheck;

  struct Step {
    bool musicOn;
    const std::vector<DrawCall>* expected;
  } steps[] = {{false, &musicOff}, {true, &kOptionsOpenAtStart}, {false, &musicOff}};
  std::int32_t clicks = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE("music click " + std::to_string(clicks + 1));
    state.playSelectSound = false;
    click({746, 495});
    ++clicks;
    EXPECT_EQ(panel->musicClicks, clicks);
    EXPECT_EQ(state.musicOn, s.musicOn);
    EXPECT_TRUE(state.playSelectSound);
    // The mark is hidden while isSelected is still true, so whether it is drawn follows
    // state.musicOn and not this flag.
    EXPECT_TRUE(panel->musicOption.isSelected) << "the flag never changes";
    EXPECT_EQ(describe(drawn()), describe(*s.expected));
  }
}

TEST_F(MenuPanelTest, SelectedCategoryFollowsTheLastSelectedEntry) {
  writePictures();
  start();
  // Sets the flags by hand to a state clicks do not produce, with two entries selected.
  // handleClicks works the name out again even without a click, and the later entry wins: index 5,
  // the category "music", over index 2, "places".
  panel->categoryOptions[0].isSelected = false;
  panel->categoryOptions[2].isSelected = true;
  panel->categoryOptions[5].isSelected = true;
  panel->handleClicks();  // no click this frame
  EXPECT_EQ(panel->selectedCategory, "music");
}

}  // namespace

// The categories are one of many: with the round box's dot in the folder each
// category shows it, while the music switch keeps its tick.
TEST_F(MenuPanelTest, CategoriesShowTheDotOfOneOfManyAndMusicItsTick) {
  writePictures();
  writeTga("images/radio_dot.tga", 5, 5);
  start();
  // The 22 loads before it keep their ids, so the dot is number 23. It is loaded once and shared
  // by the seven categories, where the ticks had one texture each.
  const TextureId dot = kMusicCheckMark + 1;  // loaded after the entries' ticks
  for (const OptionEntry& entry : panel->categoryOptions) EXPECT_EQ(entry.texture, dot);
  EXPECT_EQ(panel->musicOption.texture, kMusicCheckMark);
  click(kOptionsButton);
  const auto calls = drawn();
  // The dot's file is 5 by 5, but it is drawn at the tick's 12 by 9: it replaces an entry's
  // texture and not its size.
  EXPECT_NE(
      std::find(calls.begin(), calls.end(), DrawCall{dot, 746, 288, kCheckWidth, kCheckHeight}),
      calls.end())
      << describe(calls);
  EXPECT_NE(std::find(calls.begin(), calls.end(), kMusicCheck[0]), calls.end());
}
