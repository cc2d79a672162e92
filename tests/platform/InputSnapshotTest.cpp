/*
 * Puts made-up events into SDL's real queue, or hands window clicks straight to an InputSnapshot,
 * and compares what the snapshot then holds with tables of expected results. Most tests follow one
 * path: set SDL's modifier state, push events, call pollInput, read the fields, then call
 * clearFrameInput before the next frame. The snapshot is built on a GameState, where it also sets
 * the help flag and the select sound, so the tests read both objects. SDL's queue and modifier
 * state are shared by the whole process, so the fixture resets them around each test.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameHarness.h"
#include "platform/InputSnapshot.h"
#include "platform/WindowFit.h"

namespace {

// Real events through SDL's queue; the events subsystem needs no window.
class InputSnapshotTest : public testing::Test {
 protected:
  // A fatal failure here makes the framework skip the test body, so no test runs without a working
  // event queue.
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    // Events left over from an earlier test, or queued by SDL as it starts, would otherwise be
    // read by the first poll.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // Pushing a key event does not change SDL's modifier state, so tests that need Shift set it
    // themselves and must start from none.
    SDL_SetModState(KMOD_NONE);
  }
  // Undoes SetUp for whichever test runs next in the same process, even when this one stopped
  // early on a failed assertion.
  void TearDown() override {
    SDL_SetModState(KMOD_NONE);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // SDL counts initialisations per subsystem, so this balances the one SDL_Init call in SetUp.
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
  }

  // SDL_PushEvent returns 1 when the event is queued, 0 when a filter dropped it and a negative
  // number on error, so anything but 1 means the poll would never see it. SDL copies the event, so
  // the local may go away. The assertion leaves this helper alone: the calling test is marked
  // failed but runs on.
  static void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
  // The mod argument is written into the event and nowhere else. SDL's own modifier state stays as
  // it was, which lets a test make the two disagree.
  static void pushKey(Uint32 type, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
    // Zeroing leaves the scancode unknown and the repeat flag at 0, so events made here are told
    // apart by key code and type alone.
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYUP ? SDL_RELEASED : SDL_PRESSED;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    push(e);
  }
  static void pushRelease(SDL_Keycode sym) { pushKey(SDL_KEYUP, sym); }
  // The window id stays 0, as there is no window. The tests expect x and y to come back unchanged,
  // so positions given here are already game pixels.
  static void pushButton(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    push(e);
  }
  static void pushLeftClick(int x, int y) {
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, x, y);
  }

  // The slots that are non-zero, as "slot=count" in slot order.
  static std::string countedSlots(const InputSnapshot& input) {
    // Each entry ends in a space, the last one too: slot 97 once and slot 98 twice give "97=1 98=2
    // ". No counts at all give an empty string.
    std::string out;
    for (int slot = 0; slot < 128; ++slot) {
      if (input.keyCount[slot] != 0) {
        out += std::to_string(slot) + "=" + std::to_string(input.keyCount[slot]) + " ";
      }
    }
    return out;
  }
  // Keeps the trailing space of countedSlots, so the two strings can be compared directly.
  static std::string oneCount(int slot) { return std::to_string(slot) + "=1 "; }

  // The framework builds a new fixture for each test, so this starts fresh there, but cases
  // looping inside one test share it. Snapshots keep a pointer to it and must not outlive it.
  GameState state;
};

// A key and the slot its release is expected to count in, without and with Shift. Slots are
// character codes: '1' counts in 49 plain and in 33, the code of '!', with Shift.
struct KeyRow {
  SDL_Keycode key;
  int plain, shifted;
};

// Every key that types something; Shift changes only six of them.
std::vector<KeyRow> typingKeys() {
  // Two keys may share a slot: '$' always counts in 36, and '4' joins it there under Shift.
  std::vector<KeyRow> rows = {
      {SDLK_BACKSPACE, 8, 8}, {SDLK_RETURN, 13, 13}, {SDLK_SPACE, 32, 32}, {'$', '$', '$'},
      {',', ',', ','},        {'-', '-', '-'},       {'.', '.', '.'},      {'/', '/', '?'},
      {'0', '0', '0'},        {'1', '1', '!'},       {'2', '2', '2'},      {'3', '3', '#'},
      {'4', '4', '$'},        {'5', '5', '%'},       {'6', '6', '6'},      {'7', '7', '7'},
      {'8', '8', '8'},        {'9', '9', '9'},       {'=', '=', '+'},
  };
  // Letters keep their lower-case slot under Shift: 'a' counts in 97 either way.
  for (char c = 'a'; c <= 'z'; ++c) rows.push_back({c, c, c});
  return rows;
}

}  // namespace

// The help flag is set beforehand so that finding it false shows the constructor cleared it, not
// that it merely started false.
TEST_F(InputSnapshotTest, StartsEmptyAndClosesHelpInGameState) {
  state.helpOpen = true;
  InputSnapshot input(state);
  EXPECT_EQ(input.gameState, &state);
  EXPECT_FALSE(state.helpOpen);
  EXPECT_EQ(countedSlots(input), "");
  EXPECT_FALSE(input.mouseClicked || input.optionsOpen || input.aboutOpen || input.helpOpen);
  EXPECT_EQ(input.mouseX + input.mouseY, 0);
  EXPECT_EQ(input.optionsClickCount + input.aboutClickCount + input.helpClickCount, 0);
}

TEST_F(InputSnapshotTest, EachTypingKeyCountsOnceUnderItsSlotForTheShiftState) {
  // Either Shift key selects the shifted slot, with or without Caps Lock. Caps Lock or Ctrl alone
  // leaves the plain one.
  const struct {
    SDL_Keymod mod;
    bool shift;
  } modifiers[] = {{KMOD_NONE, false},
                   {KMOD_LSHIFT, true},
                   {KMOD_RSHIFT, true},
                   {KMOD_CAPS, false},
                   {SDL_Keymod(KMOD_CAPS | KMOD_LSHIFT), true},
                   {KMOD_LCTRL, false}};
  const std::vector<KeyRow> rows = typingKeys();
  // 19 listed keys plus 26 letters. A row lost from the table would otherwise shrink the test
  // without a failure.
  ASSERT_EQ(rows.size(), 45u);
  InputSnapshot input(state);
  for (const auto& m : modifiers) {
    for (const KeyRow& row : rows) {
      SDL_SetModState(m.mod);
      pushRelease(row.key);
      input.pollInput();
      EXPECT_EQ(countedSlots(input), oneCount(m.shift ? row.shifted : row.plain))
          << "key " << row.key << " with modifiers " << m.mod;
      // One snapshot serves all 270 combinations, so without this the previous key's slot would
      // still show up beside the next one's.
      input.clearFrameInput();
    }
  }
}

TEST_F(InputSnapshotTest, KeysOutsideTheTableChangeNothing) {
  // Arrow and function keys have codes far above the 128 slots, so using one as an index would run
  // off the array. The last entry, 353, has the same low byte as 'a' and would land in slot 97 if
  // the code were cut to eight bits.
  std::vector<SDL_Keycode> keys = {SDLK_F1,     SDLK_LEFT,     SDLK_RIGHT, SDLK_UP,
                                   SDLK_DOWN,   SDLK_ESCAPE,   SDLK_KP_1,  SDLK_LSHIFT,
                                   SDLK_DELETE, SDLK_CAPSLOCK, 0x100 + 'a'};
  std::vector<bool> typing(128, false);
  // Indexing by key code works because the codes in typingKeys are all below 128.
  for (const KeyRow& row : typingKeys()) typing[row.key] = true;
  for (SDL_Keycode code = 0; code < 128; ++code) {
    // Adds the 83 codes below 128 that type nothing. Escape and Delete are in the list already and
    // simply run twice.
    if (!typing[code]) keys.push_back(code);  // Tab, capitals, '!', ';' ...
  }
  InputSnapshot input(state);
  for (SDL_Keymod mod : {KMOD_NONE, KMOD_LSHIFT}) {
    SDL_SetModState(mod);
    // Nothing is cleared between keys, because no count should ever appear. One wrong count would
    // therefore fail the checks of the keys after it as well.
    for (SDL_Keycode key : keys) {
      pushRelease(key);
      input.pollInput();
      EXPECT_EQ(countedSlots(input), "") << "key " << key << " with modifiers " << mod;
      EXPECT_FALSE(input.mouseClicked);
    }
  }
}

// The modifier state is read once per poll, from SDL, not from each event.
TEST_F(InputSnapshotTest, OneShiftReadingCoversTheWholePoll) {
  InputSnapshot input(state);
  SDL_SetModState(KMOD_LSHIFT);
  // The first event claims no Shift and the second claims it, yet both count in slot 33, '!',
  // because SDL's state says Shift is down.
  pushKey(SDL_KEYUP, '1', KMOD_NONE);
  pushKey(SDL_KEYUP, '1', KMOD_LSHIFT);
  input.pollInput();
  EXPECT_EQ(countedSlots(input), "33=2 ");
  input.clearFrameInput();

  SDL_SetModState(KMOD_NONE);
  // The opposite disagreement: one event claims right Shift while SDL's state has none, so both
  // count in 61, the plain '='.
  pushKey(SDL_KEYUP, '=', KMOD_RSHIFT);
  pushKey(SDL_KEYUP, '=', KMOD_NONE);
  input.pollInput();
  EXPECT_EQ(countedSlots(input), "61=2 ");
}

TEST_F(InputSnapshotTest, CountsReleasesOnlyAndDrainsEverythingElse) {
  InputSnapshot input(state);
  pushKey(SDL_KEYDOWN, 'a');
  pushKey(SDL_KEYDOWN, 'a');  // auto-repeat
  pushRelease('a');
  pushRelease('b');
  pushRelease('b');
  // Goes down and never comes up, so slot 99 must stay empty.
  pushKey(SDL_KEYDOWN, 'c');
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);
  // The point 600,240 lies inside the Options hot spot, so a right press, a middle press or a left
  // release taken for a click would open the panel and show up in the checks below.
  pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 600, 240);
  pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 600, 240);
  pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 600, 240);
  // Movement alone must not set the position: mouseX and mouseY are expected to stay 0 until a
  // left press.
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 600;
  motion.motion.y = 240;
  push(motion);

  input.pollInput();
  EXPECT_EQ(countedSlots(input), "97=1 98=2 ");
  EXPECT_FALSE(input.mouseClicked);
  EXPECT_EQ(input.mouseX, 0);
  EXPECT_EQ(input.mouseY, 0);
  EXPECT_EQ(input.optionsClickCount, 0);
  EXPECT_FALSE(state.playSelectSound);
  // Events the snapshot has no use for must be removed too, or they would pile up in front of
  // later input.
  EXPECT_FALSE(SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT))
      << "the queue, close request included, is drained";
}

// One left press from a fresh start, at and just beyond each edge of the
// three hot spots (bounds are inclusive).
TEST_F(InputSnapshotTest, LeftPressOpensOnlyTheButtonWhoseHotSpotItHits) {
  // The value none stands for a press that misses all three hot spots. It is still recorded as a
  // click with its position, but opens nothing and plays no sound.
  enum Button { none, options, about, help };
  // The pairs pin these inclusive ranges: Options x 527 to 675, y 226 to 251; About x 530 to 622,
  // y 312 to 329; Help x 530 to 613, y 269 to 288. While one coordinate crosses an edge, the other
  // stays well inside, so a failure points to a single bound.
  const struct {
    int x, y;
    Button opens;
  } cases[] = {
      {526, 230, none}, {527, 230, options}, {675, 230, options}, {676, 230, none},
      {600, 225, none}, {600, 226, options}, {600, 251, options}, {600, 252, none},
      {529, 320, none}, {530, 320, about},   {622, 320, about},   {623, 320, none},
      {560, 311, none}, {560, 312, about},   {560, 329, about},   {560, 330, none},
      {529, 280, none}, {530, 280, help},    {613, 280, help},    {614, 280, none},
      {560, 268, none}, {560, 269, help},    {560, 288, help},    {560, 289, none},
      {520, 220, none}, {779, 259, none},    {10, 10, none},
  };
  for (const auto& c : cases) {
    // A new state and snapshot per case, since a panel left open by one press would make the next
    // press count for nothing.
    GameState fresh;
    InputSnapshot input(fresh);
    pushLeftClick(c.x, c.y);
    input.pollInput();
    const std::string at = std::to_string(c.x) + "," + std::to_string(c.y);
    EXPECT_TRUE(input.mouseClicked) << at;
    EXPECT_EQ(input.mouseX, c.x);
    EXPECT_EQ(input.mouseY, c.y);
    EXPECT_EQ(input.optionsClickCount, c.opens == options ? 1 : 0) << at;
    EXPECT_EQ(input.aboutClickCount, c.opens == about ? 1 : 0) << at;
    EXPECT_EQ(input.helpClickCount, c.opens == help ? 1 : 0) << at;
    EXPECT_EQ(input.optionsOpen, c.opens == options) << at;
    EXPECT_EQ(input.aboutOpen, c.opens == about) << at;
    EXPECT_EQ(input.helpOpen, c.opens == help) << at;
    EXPECT_EQ(fresh.helpOpen, c.opens == help) << at;
    EXPECT_EQ(fresh.playSelectSound, c.opens != none) << at;
    EXPECT_EQ(countedSlots(input), "") << at;
  }
}

// Presses in a window the picture is fitted into count at the game pixel
// under them; a press on a black bar is no click: nothing opens and the
// Options panel has no click to read.
TEST_F(InputSnapshotTest, PressesInABigWindowLandWhereTheButtonIsDrawn) {
  // Window positions are scaled back and rounded down: at scale 3, 1841,866 becomes 613,288, while
  // 867 gives row 289, just past Help. At 1920 by 1080 the scale is 1.8 and the picture 1440 wide,
  // leaving 240-pixel bars, so x 1189 becomes (1189 - 240) / 1.8, or 527. The game position in
  // rows without a click is not compared.
  const struct {
    const char* what;
    std::int32_t windowWidth, windowHeight, x, y;
    bool clicked;
    std::int32_t gameX, gameY;
    bool options, help;
  } cases[] = {
      {"scale 2, Options' first pixel", 1600, 1200, 1054, 452, true, 527, 226, true, false},
      {"scale 2, just left of Options", 1600, 1200, 1053, 452, true, 526, 226, false, false},
      {"scale 3, Help's last pixel", 2400, 1800, 1841, 866, true, 613, 288, false, true},
      {"scale 3, just below Help", 2400, 1800, 1841, 867, true, 613, 289, false, false},
      {"1080p, Options", 1920, 1080, 1189, 407, true, 527, 226, true, false},
      {"1080p, left bar level with Options", 1920, 1080, 200, 407, false, 0, 0, false, false},
      {"1080p, right bar", 1920, 1080, 1700, 407, false, 0, 0, false, false},
  };
  for (const auto& c : cases) {
    GameState fresh;
    InputSnapshot input(fresh);
    // Goes past the queue and pollInput, so the window size can be chosen freely without opening a
    // window.
    input.handleWindowClick(WindowFit::forWindow(c.windowWidth, c.windowHeight), c.x, c.y);
    EXPECT_EQ(c.clicked, input.mouseClicked) << c.what;
    if (c.clicked) {
      EXPECT_EQ(c.gameX, input.mouseX) << c.what;
      EXPECT_EQ(c.gameY, input.mouseY) << c.what;
    }
    EXPECT_EQ(c.options, input.optionsOpen) << c.what;
    EXPECT_EQ(c.help, input.helpOpen) << c.what;
    EXPECT_EQ(c.options || c.help, fresh.playSelectSound) << c.what;
  }
}

// With the keyboard under the play picture the window is taller: a click on
// the play picture lands as before, one on the keyboard is no click at all.
TEST_F(InputSnapshotTest, AClickOnTheKeyboardUnderThePlayPictureIsNoClick) {
  // The picture's height in game pixels with the keyboard included. Rows 0 to 599 are the play
  // picture, and the keyboard begins at row 600.
  const std::int32_t tall = 780;
  // At scale 2, window row 1199 halves to 599, the last play row, and 1200 to 600, the first
  // keyboard row.
  const struct {
    const char* what;
    std::int32_t windowWidth, windowHeight, x, y;
    bool clicked;
    std::int32_t gameX, gameY;
  } cases[] = {
      {"scale 1, the play picture", 800, tall, 550, 300, true, 550, 300},
      {"scale 1, the keyboard", 800, tall, 550, 650, false, 0, 0},
      {"scale 2, the play picture's last row", 1600, 2 * tall, 1100, 1199, true, 550, 599},
      {"scale 2, the keyboard's first row", 1600, 2 * tall, 1100, 1200, false, 0, 0},
  };
  for (const auto& c : cases) {
    GameState fresh;
    InputSnapshot input(fresh);
    input.handleWindowClick(WindowFit::forWindow(c.windowWidth, c.windowHeight, tall), c.x, c.y);
    EXPECT_EQ(c.clicked, input.mouseClicked) << c.what;
    if (c.clicked) {
      EXPECT_EQ(c.gameX, input.mouseX) << c.what;
      EXPECT_EQ(c.gameY, input.mouseY) << c.what;
    }
    // The points that do land in the play picture miss the three hot spots, so no row may play the
    // sound.
    EXPECT_FALSE(fresh.playSelectSound) << c.what;
  }
}

// A run of frames, one poll each: a panel's own button closes it; the other
// buttons are ignored while it is open. Every press is still recorded.
TEST_F(InputSnapshotTest, OnlyOnePanelOpensAtATime) {
  struct Point {
    int x, y;
  };
  // One point inside each hot spot, and one outside them all.
  const Point kOptions{600, 240}, kHelp{560, 280}, kAbout{560, 320}, kNowhere{100, 100};
  // The counts are running totals over the whole sequence, so a row depends on the rows before it
  // and cannot be moved or dropped alone. In the last frame but one, Options opens and the Help
  // press after it is ignored. In the last, Options closes and opens again, taking its count from
  // 3 to 5.
  const struct {
    std::vector<Point> presses;  // in one frame
    int optionsCount, aboutCount, helpCount;
    bool sound;
  } frames[] = {
      {{kOptions}, 1, 0, 0, true},
      {{kHelp}, 1, 0, 0, false},
      {{kAbout}, 1, 0, 0, false},
      {{kNowhere}, 1, 0, 0, false},
      {{kOptions}, 2, 0, 0, true},
      {{kHelp}, 2, 0, 1, true},
      {{kOptions}, 2, 0, 1, false},
      {{kAbout}, 2, 0, 1, false},
      {{kHelp}, 2, 0, 2, true},
      {{kAbout}, 2, 1, 2, true},
      {{kHelp}, 2, 1, 2, false},
      {{kOptions}, 2, 1, 2, false},
      {{kAbout}, 2, 2, 2, true},
      {{kOptions, kHelp}, 3, 2, 2, true},
      {{kOptions, kOptions}, 5, 2, 2, true},
  };
  InputSnapshot input(state);
  int frameNumber = 0;
  for (const auto& f : frames) {
    ++frameNumber;
    // Reset by hand so that the flag read below comes from this frame's presses and not from an
    // earlier one.
    state.playSelectSound = false;
    for (const Point& p : f.presses) pushLeftClick(p.x, p.y);
    input.pollInput();
    EXPECT_TRUE(input.mouseClicked) << "frame " << frameNumber;
    // With two presses in one frame, the later one's position is kept.
    EXPECT_EQ(input.mouseX, f.presses.back().x) << "frame " << frameNumber;
    EXPECT_EQ(input.mouseY, f.presses.back().y) << "frame " << frameNumber;
    EXPECT_EQ(input.optionsClickCount, f.optionsCount) << "frame " << frameNumber;
    EXPECT_EQ(input.aboutClickCount, f.aboutCount) << "frame " << frameNumber;
    EXPECT_EQ(input.helpClickCount, f.helpCount) << "frame " << frameNumber;
    // A press that counts flips its panel, so an odd total means open: Options is open at 1,
    // closed at 2 and open again at 3.
    EXPECT_EQ(input.optionsOpen, f.optionsCount % 2 == 1) << "frame " << frameNumber;
    EXPECT_EQ(input.aboutOpen, f.aboutCount % 2 == 1) << "frame " << frameNumber;
    EXPECT_EQ(input.helpOpen, f.helpCount % 2 == 1) << "frame " << frameNumber;
    EXPECT_EQ(state.helpOpen, input.helpOpen) << "frame " << frameNumber;
    EXPECT_EQ(state.playSelectSound, f.sound) << "frame " << frameNumber;
    input.clearFrameInput();
  }
}

TEST_F(InputSnapshotTest, ClearingTheFrameKeepsPositionAndPanels) {
  InputSnapshot input(state);
  pushRelease('x');
  pushRelease(SDLK_RETURN);
  pushLeftClick(560, 280);  // opens Help
  input.pollInput();
  // Were Help not open here, the checks below that clearing keeps it open would prove nothing.
  ASSERT_TRUE(input.helpOpen);

  input.clearFrameInput();
  // Key counts and the click belong to one frame and go. The position, the open panel and its
  // click total last beyond it.
  EXPECT_EQ(countedSlots(input), "");
  EXPECT_FALSE(input.mouseClicked);
  EXPECT_EQ(input.mouseX, 560);
  EXPECT_EQ(input.mouseY, 280);
  EXPECT_TRUE(input.helpOpen);
  EXPECT_EQ(input.helpClickCount, 1);
  EXPECT_TRUE(state.helpOpen);

  input.pollInput();  // an empty frame changes nothing either
  EXPECT_FALSE(input.mouseClicked);
  EXPECT_TRUE(input.helpOpen);
}

// Presses are kept for the frame even when the key is already up again; an
// auto-repeat is no new press.
TEST_F(InputSnapshotTest, KeyPressesOfTheFrameOutliveTheirRelease) {
  InputSnapshot input(state);
  // Escape goes down and up within the frame, while Left stays down and repeats.
  pushLayoutKeys({keyDown(kScancodeEscape, SDLK_ESCAPE), keyUp(kScancodeEscape, SDLK_ESCAPE),
                  keyDown(kScancodeLeft, SDLK_LEFT), keyRepeat(kScancodeLeft, SDLK_LEFT)});
  input.pollInput();
  // Listed in the order the keys went down, with no second entry for the repeat of Left.
  EXPECT_EQ(input.pressedScancodes, (std::vector<std::int32_t>{kScancodeEscape, kScancodeLeft}));
  EXPECT_TRUE(input.wentDown(kScancodeEscape));
  EXPECT_FALSE(input.wentDown(kScancodeRight));

  input.clearFrameInput();
  // Left has not come up since the last frame, so this repeat belongs to the same press.
  pushLayoutKeys({keyRepeat(kScancodeLeft, SDLK_LEFT)});
  input.pollInput();
  EXPECT_TRUE(input.pressedScancodes.empty()) << "a held key repeating is not pressed again";
}

namespace {

// The releases of one poll as "slot:text" in the order they came up.
std::string releasesOf(const InputSnapshot& input) {
  // Entries are parted by a space with none at the end, unlike countedSlots. A release without
  // text keeps its colon, so Return reads "13:".
  std::string out;
  for (const KeyRelease& release : input.releases) {
    if (!out.empty()) out += " ";
    out += std::to_string(release.slot) + ":" + release.text;
  }
  return out;
}

// SDL scancodes of the keys below, where they sit on a US keyboard.
constexpr std::int32_t kScanA = 4, kScanE = 8, kScanO = 18, kScanT = 23, kScan1 = 30, kScan3 = 32,
                       kScanBracket = 47, kScanBackslash = 49, kScanReturn = 40,
                       kScanBackspace = 42, kScanShift = 225;

}  // namespace

// What a key press types under the layout's text input, paired with the key
// that made it, and when it counts: at the key's release, in release order.
TEST_F(InputSnapshotTest, EachReleaseCarriesTheTextItsLayoutTypedAtThePress) {
  // The slot follows the key code and Shift, while the text follows the layout, so the two can
  // differ, as in "33:1". Slot -1 marks a key outside the table, or text that belongs to no key.
  // Overlapping keys are listed in the order they went down: o and e come up before t but wait for
  // it, giving 116, 111, 101.
  struct Case {
    const char* name;
    bool shiftHeld;
    std::vector<LayoutKey> events;
    const char* releases;  // "slot:text ..." in the order the keys came up
  } cases[] = {
      {"a letter", false, {keyDown(kScanT, 't'), textOf("t"), keyUp(kScanT, 't')}, "116:t"},
      {"AZERTY: Shift and the & key is 1",
       true,
       {keyDown(kScan1, '1'), textOf("1"), keyUp(kScan1, '1')},
       "33:1"},
      {"German: # has a key of its own, outside the key table",
       false,
       {keyDown(kScanBackslash, '#'), textOf("#"), keyUp(kScanBackslash, '#')},
       "-1:#"},
      {"British: Shift+3 is the pound sign",
       true,
       {keyDown(kScan3, '3'), textOf("\xC2\xA3"), keyUp(kScan3, '3')},
       "35:\xC2\xA3"},
      {"overlapping keys type in the order they went down, whatever order they come up in",
       false,
       {keyDown(kScanT, 't'), textOf("t"), keyDown(kScanO, 'o'), textOf("o"), keyDown(kScanE, 'e'),
        textOf("e"), keyUp(kScanO, 'o'), keyUp(kScanE, 'e'), keyUp(kScanT, 't')},
       "116:t 111:o 101:e"},
      {"Return gives no text and stays a key",
       false,
       {keyDown(kScanReturn, SDLK_RETURN), keyUp(kScanReturn, SDLK_RETURN)},
       "13:"},
      {"a dead key types nothing; the next key types the accented letter",
       false,
       {keyDown(kScanBracket, 0x40000000), keyUp(kScanBracket, 0x40000000), keyDown(kScanE, 'e'),
        textOf("\xC3\xAA"), keyUp(kScanE, 'e')},
       "-1: 101:\xC3\xAA"},
      {"a key already down when the window got the keyboard: its key code alone",
       false,
       {keyUp(kScanA, 'a')},
       "97:"},
      {"auto-repeat adds nothing: a key types once, at its release",
       false,
       {keyDown(kScanA, 'a'), textOf("a"), keyRepeat(kScanA, 'a'), textOf("a"),
        keyRepeat(kScanA, 'a'), textOf("a"), keyUp(kScanA, 'a')},
       "97:a"},
      {"text an input method hands over after the key is up",
       false,
       {keyDown(kScanE, 'e'), keyUp(kScanE, 'e'), textOf("\xC3\xA9")},
       "101:\xC3\xA9"},
      {"a composed letter whose key's press the system kept to itself: the text types as it "
       "comes, the release adds nothing",
       false,
       {textOf("\xC3\xAA"), keyUp(kScanE, 'e')},
       "-1:\xC3\xAA"},
      {"Backspace never takes text that has no key: each acts in its turn",
       false,
       {textOf("x"), keyUp(kScanBackspace, SDLK_BACKSPACE), keyUp(kScanA, 'a')},
       "-1:x 8: 97:"},
      {"text that comes while Shift is the latest key down has no key",
       true,
       {keyDown(kScanShift, SDLK_LSHIFT), textOf("\xC3\x89"), keyUp(kScanShift, SDLK_LSHIFT)},
       "-1:\xC3\x89"},
  };
  for (const Case& c : cases) {
    // A new snapshot per case, so that a key or text still pending in one case cannot leak into
    // the next.
    InputSnapshot input(state);
    // Set for every case, because the Shift events in the lists do not change SDL's state and the
    // previous case may have left Shift on.
    SDL_SetModState(c.shiftHeld ? KMOD_LSHIFT : KMOD_NONE);
    pushLayoutKeys(c.events);
    input.pollInput();
    EXPECT_EQ(releasesOf(input), c.releases) << c.name;
    // The counts the key codes give are kept as they always were.
    std::string slots;
    // The slot list must match the releases in order as well as in content, once entries with slot
    // -1 are left out. The dead-key case, "-1:" followed by slot 101, therefore gives "101 " on
    // both sides.
    for (const std::int32_t slot : input.releasedSlots) slots += std::to_string(slot) + " ";
    std::string countedReleases;
    for (const KeyRelease& release : input.releases) {
      if (release.slot >= 0) countedReleases += std::to_string(release.slot) + " ";
    }
    EXPECT_EQ(slots, countedReleases) << c.name;
  }
}

// A key held down across frames keeps its text until it comes up.
TEST_F(InputSnapshotTest, TextWaitsForItsKeyAcrossFrames) {
  InputSnapshot input(state);
  pushLayoutKeys({keyDown(kScanE, 'e'), textOf("\xC3\xA9")});
  input.pollInput();
  EXPECT_EQ(releasesOf(input), "") << "nothing types at the press";
  // Clearing the frame must not drop the text of a key that is still down, as its release comes in
  // the next frame.
  input.clearFrameInput();
  // E went down first, so its release is reported at once although A is still down. A follows in
  // the third frame with the text it got here.
  pushLayoutKeys({keyDown(kScanA, 'a'), textOf("a"), keyUp(kScanE, 'e')});
  input.pollInput();
  EXPECT_EQ(releasesOf(input), "101:\xC3\xA9");
  input.clearFrameInput();
  pushLayoutKeys({keyUp(kScanA, 'a')});
  input.pollInput();
  EXPECT_EQ(releasesOf(input), "97:a");
}

// Keys down as the window loses the keyboard come up where it cannot see
// them: they must not hold back what is typed after.
TEST_F(InputSnapshotTest, KeysDownWhenTheWindowLosesTheKeyboardHoldNothingBack) {
  InputSnapshot input(state);
  // T's release is never pushed. If T stayed pending, O would wait behind it as overlapping keys
  // do, and the result would be empty.
  pushLayoutKeys({keyDown(kScanT, 't'), textOf("t")});
  SDL_Event lost{};
  lost.type = SDL_WINDOWEVENT;
  lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  push(lost);
  pushLayoutKeys({keyDown(kScanO, 'o'), textOf("o"), keyUp(kScanO, 'o')});
  input.pollInput();
  // T itself is dropped along with its text, so it does not turn up late.
  EXPECT_EQ(releasesOf(input), "111:o");
}

// The window losing the keyboard is told to the shell for one frame: another
// window taking it, a hidden browser tab (SDL's window hidden) and a
// minimised window; the window coming back is not.
TEST_F(InputSnapshotTest, LosingTheKeyboardIsToldForTheFrameItHappensIn) {
  struct Case {
    SDL_WindowEventID event;
    bool lost;
  } cases[] = {{SDL_WINDOWEVENT_FOCUS_LOST, true}, {SDL_WINDOWEVENT_HIDDEN, true},
               {SDL_WINDOWEVENT_MINIMIZED, true},  {SDL_WINDOWEVENT_FOCUS_GAINED, false},
               {SDL_WINDOWEVENT_SHOWN, false},     {SDL_WINDOWEVENT_RESTORED, false},
               {SDL_WINDOWEVENT_EXPOSED, false}};
  for (const Case& c : cases) {
    InputSnapshot input(state);
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    // SDL stores the window event's kind in a single byte, hence the cast from the enum.
    event.window.event = static_cast<std::uint8_t>(c.event);
    push(event);
    input.pollInput();
    EXPECT_EQ(input.keyboardLost, c.lost) << static_cast<int>(c.event);
    input.clearFrameInput();
    // The queue is empty by now, so this poll shows that the flag stays down once cleared and is
    // not raised again without a new event.
    input.pollInput();
    EXPECT_FALSE(input.keyboardLost) << "still set a frame later: " << static_cast<int>(c.event);
  }
}
