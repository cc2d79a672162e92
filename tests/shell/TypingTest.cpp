#include "GameTestFixture.h"

TEST_F(GameTest, ReleasedKeysBuildTheTypedTextInTheOrderTheyCameUp) {
  struct Case {
    const char* name;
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
  h.type("BC");
  EXPECT_EQ(game().typedText, std::string(31, 'A') + "B");
  h.type(" ");
  EXPECT_EQ(game().typedText.size(), 32u);
  pushKeyRelease('\b');
  h.frame();
  h.type(" ");
  EXPECT_EQ(game().typedText, std::string(31, 'A') + " ");
}

TEST_F(GameTest, WhilePausedTypingChangesTheTextButNotTheLine) {
  h.type("AB");
  EXPECT_EQ(game().typedText, "AB");
  EXPECT_EQ(game().inputLine->text, "") << "the start screen counts as paused";
  h.tapHeld(kScancodeLeft);
  EXPECT_EQ(game().inputLine->text, "AB");
}
