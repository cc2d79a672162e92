/*
 * Checks that line-feed-separated entries, t for text and k for a named key, pass through SDL's
 * event queue and come out as the presses and releases the game reads. Each case builds a fresh
 * snapshot, pushes its entries, polls once and compares what that poll gathered. The queue and
 * modifier state belong to the whole process, so the fixture resets both before each test.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/GameState.h"
#include "platform/InputSnapshot.h"
#include "platform/Keyboard.h"
#include "platform/PageInput.h"

namespace {

// The page's entries through SDL's real queue into one frame's input.
class PageInputTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    // Events left from start-up or an earlier test would otherwise be polled as this test's input.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_SetModState(KMOD_NONE);
  }
  void TearDown() override {
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
  }

  // The releases of one poll as "slot:text" in the order they type.
  static std::string releasesOf(const InputSnapshot& input) {
    // The colon stays when the text is empty, so Backspace reads "8:", while a space reads "32: "
    // with its own blank ahead of the separator.
    std::string out;
    for (const KeyRelease& release : input.releases) {
      if (!out.empty()) out += " ";
      out += std::to_string(release.slot) + ":" + release.text;
    }
    return out;
  }

  GameState state;
};

}  // namespace

TEST_F(PageInputTest, TextAndEditingKeysTypeInTheOrderTheyCame) {
  const struct {
    const char* name;
    const char* entries;
    const char* releases;
  } cases[] = {
      {"a word from an on-screen keyboard", "tc\nta\ntt\n", "-1:c -1:a -1:t"},
      {"several characters in one entry, one each", "tca\xC3\xA9\n", "-1:c -1:a -1:\xC3\xA9"},
      {"Backspace and Enter between letters act as the keys", "tx\nkBackspace\ntt\nkEnter\n",
       "-1:x 8: -1:t 13:"},
      {"a space is the space bar", "ta b\n", "-1:a 32:  -1:b"},
      {"control characters and malformed bytes type nothing", "t\t\x01\x7f\nt\xC3\n", ""},
      {"a key the game does not know, or an entry of no kind, is dropped",
       "kDelete\nxabc\n\nkleft\n", ""},
      {"an entry not ended by a line feed still counts", "ta", "-1:a"},
  };
  for (const auto& c : cases) {
    InputSnapshot input(state);
    pushPageInput(c.entries);
    input.pollInput();
    EXPECT_EQ(releasesOf(input), c.releases) << c.name;
    input.clearFrameInput();
    // The queue outlives the snapshot, so an event left unpolled would spill into the next case.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
}

TEST_F(PageInputTest, ATappedKeyIsSeenGoingDownThoughItIsUpBeforeTheFrame) {
  const struct {
    const char* entry;
    std::int32_t scancode;
  } keys[] = {{"kLeft\n", kScancodeLeft},
              {"kRight\n", kScancodeRight},
              {"kTab\n", kScancodeTab},
              {"kEscape\n", kScancodeEscape}};
  for (const auto& key : keys) {
    InputSnapshot input(state);
    // One tap counts as two events, the press and its release, and the single poll below takes
    // both.
    EXPECT_EQ(pushPageInput(key.entry), 2u) << key.entry;
    input.pollInput();
    EXPECT_TRUE(input.wentDown(key.scancode)) << key.entry;
    EXPECT_EQ(input.pressedScancodes.size(), 1u) << key.entry;
    EXPECT_EQ(releasesOf(input), "-1:") << key.entry << ": no text, no typing slot";
    input.clearFrameInput();
  }
}
