#include "platform/PressOrder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// A key as a script names it: a character key types itself; Ret and BS are
// Return and Backspace; Shift is a modifier; Left and the dead key ^ type
// nothing but are no modifiers.
struct ScriptKey {
  std::int32_t scancode;
  std::int32_t slot;
  bool mayType;
  bool ownsText;
};

ScriptKey keyNamed(const std::string& name) {
  if (name == "Ret") return {40, '\r', true, true};
  if (name == "BS") return {42, '\b', true, true};
  if (name == "Shift") return {225, -1, false, false};
  if (name == "Left") return {80, -1, false, true};
  if (name == "^") return {47, -1, false, true};
  return {static_cast<unsigned char>(name[0]) + 1000, static_cast<unsigned char>(name[0]), true,
          true};
}

// One release as the script's result shows it: its text, <Ret> and <BS>, or
// <k> for a key that types by its key code alone.
std::string shown(const KeyRelease& release) {
  if (!release.text.empty()) return release.text;
  if (release.slot == '\r') return "<Ret>";
  if (release.slot == '\b') return "<BS>";
  if (release.slot >= 0) return std::string("<") + static_cast<char>(release.slot) + ">";
  return "";
}

// Plays a script of events, separated by spaces:
//   t+  t goes down, typing "t" (t+T: typing "T", t+~: no text); Shift+ and
//       Ret+ type no text
//   t-  t comes up        t*  t repeats         [é]  text with no key
//   |   the frame ends: what was due is shown, then a "|"
//   Lost  the window loses the keyboard
// The result is every release's text in the order handed out, with the frame
// ends between.
std::string play(const std::string& script) {
  PressOrder order;
  std::vector<KeyRelease> releases;
  std::vector<std::int32_t> slots;
  std::string out;
  auto endFrame = [&] {
    for (const KeyRelease& release : releases) out += shown(release);
    // The slots follow the releases one for one.
    std::vector<std::int32_t> counted;
    for (const KeyRelease& release : releases) {
      if (release.slot >= 0) counted.push_back(release.slot);
    }
    EXPECT_EQ(slots, counted) << script;
    releases.clear();
    slots.clear();
    order.endFrame();
  };
  std::istringstream events(script);
  std::string event;
  while (events >> event) {
    const DueReleases due{releases, slots};
    if (event == "|") {
      endFrame();
      out += "|";
    } else if (event == "Lost") {
      order.forgetHeldKeys(due);
    } else if (event.front() == '[') {
      order.text(event.substr(1, event.size() - 2), due);
    } else {
      std::size_t op = event.find_first_of("+-*", 1);
      const ScriptKey key = keyNamed(event.substr(0, op));
      const char kind = event[op];
      if (kind == '-') {
        order.keyUp(key.scancode, key.slot, due);
        continue;
      }
      order.keyDown(key.scancode, kind == '*', key.mayType, key.ownsText, due);
      std::string text = event.substr(op + 1);
      if (text.empty() && key.slot > ' ') text = std::string(1, static_cast<char>(key.slot));
      if (text == "~") text.clear();
      if (!text.empty()) order.text(text, due);
    }
  }
  endFrame();
  return out;
}

}  // namespace

// What a fast typist's overlapping keys type: in the order they went down,
// each at its release or once every key pressed before it that may type is
// up too.
TEST(PressOrderTest, KeysTypeInTheOrderTheyWentDown) {
  struct Case {
    const char* name;
    const char* script;
    const char* typed;
  } cases[] = {
      {"one key after another", "t+ t- o+ o- e+ e-", "toe"},
      {"overlapping in order", "t+ o+ t- o- e+ e-", "toe"},
      {"a reversed pair", "t+ o+ o- t- e+ e-", "toe"},
      {"three keys up backwards", "c+ a+ t+ t- a- c-", "cat"},
      {"a reversed pair in separate frames: the second waits for the first",
       "t+ | o+ | o- | t- | e+ e-", "|||to|e"},
      {"a long-held key with two quick taps inside it", "a+ b+ b- | c+ c- | a-", "||abc"},
      {"a doubled letter", "o+ o- o+ o-", "oo"},
      {"auto-repeat inside a roll counts once", "t+ o+ o* o* t- o* o-", "to"},
      {"Return rolled into letters acts in its turn", "a+ Ret+ a- Ret- b+ b-", "a<Ret>b"},
      {"Return pressed first acts first", "Ret+ a+ a- Ret-", "<Ret>a"},
      {"Backspace rolled into letters", "a+ b+ BS+ b- BS- a-", "ab<BS>"},
      {"Shift let go before its key: the character of the press", "a+ a- Shift+ 1+! Shift- 1-",
       "a!"},
      {"a modifier held through the whole word holds nothing back",
       "Shift+ t+T t- | o+O o- | e+E e- | Shift-", "T|O|E|"},
      {"an arrow held meanwhile holds nothing back", "Left+ t+ t- | Left-", "t|"},
      {"a dead key rolled over its letter", "^+ e+\xC3\xAA ^- e-", "\xC3\xAA"},
      {"a key up with no press seen types by its key code", "a-", "<a>"},
      {"a press whose release was lost starts afresh", "t+ t+ t-", "t"},
      {"keys down when the window loses the keyboard never type, nor hold back",
       "t+ Lost o+ o-", "o"},
      {"text an input method hands over after the key is up", "e+~ e- [\xC3\xA9]", "\xC3\xA9"},
  };
  for (const Case& c : cases) EXPECT_EQ(play(c.script), c.typed) << c.name << ": " << c.script;
}

// On-screen keyboards, remote desktops and input methods send text with no
// key around it: it types as it arrives, in its place among the keys.
TEST(PressOrderTest, TextWithNoKeyTypesInItsPlace) {
  struct Case {
    const char* name;
    const char* script;
    const char* typed;
  } cases[] = {
      {"alone, at once", "[\xC3\xA9] |", "\xC3\xA9|"},
      {"before a key", "[\xC3\xA9] c+ c-", "\xC3\xA9" "c"},
      {"between keys", "c+ c- [\xC3\xA9] t+ t-", "c\xC3\xA9t"},
      {"after a key", "c+ c- [\xC3\xA9] |", "c\xC3\xA9|"},
      {"while Shift is held", "Shift+ [\xC3\x89] | Shift-", "\xC3\x89|"},
      {"behind a key still down: it waits its turn", "c+ Shift+ [\xC3\x89] | c-",
       "|c\xC3\x89"},
      {"while its own key is down it joins that key", "c+ [\xC3\xA9] c-", "c\xC3\xA9"},
      {"a composed letter whose key's press the system kept: its release adds nothing",
       "[\xC3\xAA] | e-", "\xC3\xAA|"},
      {"Backspace after it acts; a later stray release types its key", "[x] BS- a-", "x<BS><a>"},
  };
  for (const Case& c : cases) EXPECT_EQ(play(c.script), c.typed) << c.name << ": " << c.script;
}
