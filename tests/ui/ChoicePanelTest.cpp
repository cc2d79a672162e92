/*
 * Sends clicks to the panel of pace and language choices and checks its fields, its change flags,
 * the select sound and the recorded draw calls. The fixture puts two small pictures in a scratch
 * folder and builds the panel on an input snapshot and a game state that the tests share with it.
 * A helper plays one frame per click, and Options has to be opened through it before a click on a
 * choice counts.
 */
#include <gtest/gtest.h>

#include <optional>

#include "DrawRecorder.h"
#include "ScratchFiles.h"
#include "ui/ChoicePanel.h"

namespace {

// Points inside the Options button's hot spot.
constexpr std::int32_t kOptionsX = 600, kOptionsY = 240;

class ChoicePanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    writeTga("images/options_choices.tga", 3, 1);
    writeTga("images/radio_dot.tga", 2, 1);
    // Reset before the panel is built, so that the card becomes texture 1 and the dot texture 2,
    // the ids the drawing test expects.
    drawRecord().reset();
    panel.emplace(input, state, 1, 0);  // normal, English
  }
  void click(std::int32_t x, std::int32_t y) {
    input.handleClick(x, y);
    panel->handleClicks();
    input.clearFrameInput();
  }
  void openOptions() { click(kOptionsX, kOptionsY); }

  ScratchDir dir{"choices"};
  GameState state;
  InputSnapshot input{state};
  std::optional<ChoicePanel> panel;
};

}  // namespace

TEST_F(ChoicePanelTest, AClickOnAChoiceChoosesItOnlyWhileOptionsIsOpen) {
  click(262, 398);  // rising, with Options closed
  EXPECT_EQ(panel->pace, 1u);
  EXPECT_FALSE(panel->paceChanged);
  openOptions();
  struct Case {
    const char* what;
    std::int32_t x, y;
    std::size_t pace, language;
    bool sound;
  } cases[] = {
      {"rising, inside its cell", 262, 398, 2, 0, true},
      {"rising again: nothing", 300, 400, 2, 0, false},
      {"gentle, its cell's left edge and top", 28, 390, 0, 0, true},
      {"lessons, the fifth, its cell's left edge", 396, 398, 4, 0, true},
      {"lessons, its cell's right edge", 396 + 89, 400, 4, 0, false},
      {"adaptive, its cell's right edge and bottom", 304 + 89, 407, 3, 0, true},
      {"between two cells", 118, 398, 3, 0, false},
      {"past the last pace", 396 + 90, 398, 3, 0, false},
      {"under the pace row", 200, 408, 3, 0, false},
      {"Deutsch", 270, 460, 3, 2, true},
      {"Español, its last pixel", 486, 469, 3, 3, true},
      {"past the last cell", 487, 460, 3, 3, false},
  };
  // One panel serves the whole table, so a miss must leave the choice of the case before. Pace
  // cells start 92 apart and end 89 after their start: gentle takes x 28 to 117 and the next
  // begins at 120, so 118 changes nothing and the pace stays 3.
  for (const Case& c : cases) {
    state.playSelectSound = false;
    panel->paceChanged = panel->languageChanged = false;
    click(c.x, c.y);
    EXPECT_EQ(panel->pace, c.pace) << c.what;
    EXPECT_EQ(panel->language, c.language) << c.what;
    EXPECT_EQ(state.playSelectSound, c.sound) << c.what;
    EXPECT_EQ(panel->paceChanged || panel->languageChanged, c.sound) << c.what;
  }
}

TEST_F(ChoicePanelTest, DrawsTheCardAndOneDotARowWithOptions) {
  drawRecord().clearCalls();
  panel->draw();
  EXPECT_TRUE(drawRecord().calls.empty()) << "nothing while Options is closed";
  openOptions();
  click(147, 460);  // Français
  drawRecord().clearCalls();
  panel->draw();
  EXPECT_EQ(
      drawRecord().calls,
      (std::vector<DrawCall>{{1, 20, 360, 480, 140}, {2, 121, 392, 20, 15}, {2, 146, 454, 20, 15}}))
      << describe(drawRecord().calls);
}

TEST_F(ChoicePanelTest, AFolderWithoutTheCardShowsAndTakesNothing) {
  // The panel under test is the one built after the card is gone. The dot's picture is still in
  // the folder, yet no dot is drawn either.
  std::filesystem::remove("images/options_choices.tga");
  panel.emplace(input, state, 9, 9);  // out of range: the defaults
  EXPECT_EQ(panel->pace, 1u);
  EXPECT_EQ(panel->language, 0u);
  openOptions();
  click(262, 398);
  EXPECT_EQ(panel->pace, 1u);
  drawRecord().clearCalls();
  panel->draw();
  EXPECT_TRUE(drawRecord().calls.empty());
}
