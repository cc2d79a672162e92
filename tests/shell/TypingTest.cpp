/*
 * Checks how SDL key events become typedText, and when that text reaches the input line. The first
 * tests push bare releases, which type by key code in the order they came up. The later ones push
 * press, text and release as a keyboard layout sends them, where the layout's character wins if
 * the game has a tile for it. Events wait in SDL's queue until h.frame() polls them, so the
 * expectations come after a frame.
 */
#include <SDL.h>

#include "GameTestFixture.h"

TEST_F(GameTest, ReleasedKeysBuildTheTypedTextInTheOrderTheyCameUp) {
  struct Case {
    const char* name;
    // The outer list is frames and the inner one the keys released in that frame: {{'x', 'x'},
    // {'y'}} is two frames.
    std::vector<std::vector<std::int32_t>> framesOfReleases;
    const char* expected;
  } cases[] = {
      {"one key a frame", {{'c'}, {'a'}, {'t'}}, "CAT"},
      {"B then A in one frame", {{'b', 'a'}}, "BA"},
      {"a double release types twice", {{'x', 'x'}, {'y'}}, "XXY"},
      {"space and digits", {{'1'}, {' '}, {'2'}}, "1 2"},
      {"backspace removes the last", {{'a'}, {'b'}, {'\b'}}, "A"},
      {"backspace on empty text", {{'\b'}, {'q'}}, "Q"},
      {"return without a new record clears", {{'a'}, {'\r'}, {'z'}}, "Z"},
      {"symbols type themselves", {{'-'}, {'.'}, {'='}}, "-.="},
  };
  for (const Case& c : cases) {
    // One game serves all the cases, so text left by one would otherwise begin the next.
    game().typedText.clear();
    for (const auto& releases : c.framesOfReleases) {
      for (std::int32_t key : releases) pushKeyRelease(key);
      h.frame();
    }
    EXPECT_EQ(game().typedText, c.expected) << c.name;
  }
}

TEST_F(GameTest, TypedTextStopsAtThirtyTwoCharacters) {
  game().typedText = std::string(31, 'A');
  // B is the 32nd character and fits; C would be the 33rd and is dropped.
  h.type("BC");
  EXPECT_EQ(game().typedText, std::string(31, 'A') + "B");
  h.type(" ");
  EXPECT_EQ(game().typedText.size(), 32u);
  // Backspace goes from 32 back to 31, so the space refused a moment ago now fits.
  pushKeyRelease('\b');
  h.frame();
  h.type(" ");
  EXPECT_EQ(game().typedText, std::string(31, 'A') + " ");
}

TEST_F(GameTest, WhilePausedTypingChangesTheTextButNotTheLine) {
  h.type("AB");
  EXPECT_EQ(game().typedText, "AB");
  EXPECT_EQ(game().inputLine->text, "") << "the start screen counts as paused";
  // Left ends the pause, and the line then takes over the text typed during it.
  h.tapHeld(kScancodeLeft);
  EXPECT_EQ(game().inputLine->text, "AB");
}

namespace {

// SDL scancodes of the keys below, where they sit on a US keyboard.
constexpr std::int32_t kScanA = 4, kScanE = 8, kScanO = 18, kScanT = 23, kScanZ = 29,
                       kScan1 = 30, kScan2 = 31, kScan3 = 32, kScanMinus = 45,
                       kScanBracket = 47, kScanBackslash = 49, kScanReturn = 40,
                       kScanBackspace = 42;

// One key pressed and released with the text a layout gives it.
std::vector<LayoutKey> typed(std::int32_t scancode, std::int32_t keyCode, const char* text) {
  // The text comes between press and release because that is how it is tied to its key; the
  // character itself is typed when the key comes up.
  return {keyDown(scancode, keyCode), textOf(text), keyUp(scancode, keyCode)};
}

// LayoutKey holds only a pointer to its text, so the parts must use text that outlives them, as
// string literals do.
std::vector<LayoutKey> joined(std::initializer_list<std::vector<LayoutKey>> parts) {
  std::vector<LayoutKey> out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

}  // namespace

// The character each layout puts on a key, typed as the player sees it on the
// key; where it has no tile, the key types by its key code as it always did.
TEST_F(GameTest, KeysTypeWhatThePlayersLayoutGivesThem) {
  // A dead key sends no text and must type nothing itself; the accent arrives in the text of the
  // next key.
  const std::vector<LayoutKey> deadCircumflex = {keyDown(kScanBracket, 0x40000000),
                                                 keyUp(kScanBracket, 0x40000000)};
  // For é the layout's text has a tile as its capital, so É is typed and the key code '2' is
  // ignored. For @ there is no tile, so the same key code is used and gives 2. Where T and O
  // overlap, O comes up first, yet TO is expected: keys with a known press keep the order of their
  // presses.
  struct Case {
    const char* name;
    bool shiftHeld;
    std::vector<LayoutKey> events;
    const char* expected;
  } cases[] = {
      {"US: letters as capitals", false,
       joined({typed(kScanT, 't', "t"), typed(kScanO, 'o', "o"), typed(kScanE, 'e', "e")}), "TOE"},
      {"US: Shift+1 is !", true, typed(kScan1, '1', "!"), "!"},
      {"US: Shift+2 gives @, which has no tile: 2 as before", true, typed(kScan2, '2', "@"), "2"},
      {"US: Shift+- gives _, no tile: - as before", true, typed(kScanMinus, '-', "_"), "-"},
      {"AZERTY: Shift+& is 1", true, typed(kScan1, '1', "1"), "1"},
      {"AZERTY: the é key is É, not 2", false, typed(kScan2, '2', "\xC3\xA9"), "\xC3\x89"},
      {"QWERTZ: the # key", false, typed(kScanBackslash, '#', "#"), "#"},
      {"QWERTZ: Shift+ß is ?", true, typed(kScanMinus, 0xDF, "?"), "?"},
      {"QWERTZ: ß is its own capital", false, typed(kScanMinus, 0xDF, "\xC3\x9F"), "\xC3\x9F"},
      {"QWERTZ: z where US has y", false, typed(kScanZ, 'y', "z"), "Z"},
      {"British: Shift+3 is a pound sign, no tile: # as before", true, typed(kScan3, '3', "\xC2\xA3"),
       "#"},
      {"dead key: ^ then e is Ê", false,
       joined({deadCircumflex, typed(kScanE, 'e', "\xC3\xAA")}), "\xC3\x8A"},
      {"no text at all (pressed before the window had the keyboard): by key code", false,
       {keyUp(kScanA, 'a')}, "A"},
      {"overlapping keys released in one frame: in the order they went down", false,
       {keyDown(kScanT, 't'), textOf("t"), keyDown(kScanO, 'o'), textOf("o"), keyUp(kScanO, 'o'),
        keyUp(kScanT, 't')},
       "TO"},
      {"Backspace takes a whole accented letter", false,
       joined({typed(kScanA, 'a', "a"), typed(kScan2, '2', "\xC3\xA9"),
               {keyDown(kScanBackspace, SDLK_BACKSPACE), keyUp(kScanBackspace, SDLK_BACKSPACE)}}),
       "A"},
  };
  for (const Case& c : cases) {
    game().typedText.clear();
    // The modifier state belongs to SDL as a whole, not to this game, so it is set back after the
    // frame; a Shift left held would carry over into later tests.
    SDL_SetModState(c.shiftHeld ? KMOD_LSHIFT : KMOD_NONE);
    pushLayoutKeys(c.events);
    h.frame();
    SDL_SetModState(KMOD_NONE);
    EXPECT_EQ(game().typedText, c.expected) << c.name;
  }
}

TEST_F(GameTest, AccentedLettersCountAsOneCharacterEach) {
  // 31 letters then É: the 32nd character fits, the 33rd does not.
  game().typedText = std::string(31, 'A');
  // Both keys arrive in one frame, so the limit has to hold within a frame too. The text is then
  // 32 characters but 33 bytes.
  pushLayoutKeys(joined({typed(kScan2, '2', "\xC3\xA9"), typed(kScanE, 'e', "e")}));
  h.frame();
  EXPECT_EQ(game().typedText, std::string(31, 'A') + "\xC3\x89");

  // Initials are the first three characters, not bytes.
  game().typedText = "\xC3\x89\xC3\x89XY";
  // Set by hand so that Return stores the initials; without a new record it just clears the text.
  game().gameState.newHighScore = true;
  pushLayoutKeys({keyDown(kScanReturn, SDLK_RETURN), keyUp(kScanReturn, SDLK_RETURN)});
  h.frame();
  // Five bytes in all. Cutting after three bytes would split the second É in half.
  EXPECT_EQ(game().gameState.initials, "\xC3\x89\xC3\x89X");
}
