// Text printed to a terminal: every control character spelt out, the rest as it was.
#include <gtest/gtest.h>

#include "base/TerminalText.h"

TEST(TerminalText, ControlCharactersAreSpeltOutAndTheRestKept) {
  struct Case {
    std::string text;
    std::string shown;
  };
  const Case cases[] = {
      {"plain text, É and 日本", "plain text, É and 日本"},
      {"\x1b]0;title\x07", "\\x1B]0;title\\x07"},
      {"a\tb\r\nc", "a\\tb\\x0D\\x0Ac"},
      {std::string("nul\0here", 8), "nul\\x00here"},
      {"del\x7f", "del\\x7F"},
      {"csi \xc2\x9b" "2J", "csi \\u009B2J"},
      {"nbsp \xc2\xa0 stays", "nbsp \xc2\xa0 stays"},
      {"stray \x9b byte", "stray \\x9B byte"},
      {"back\\slash", "back\\slash"},
  };
  for (const Case& c : cases) EXPECT_EQ(escapedForTerminal(c.text), c.shown) << c.shown;
}
