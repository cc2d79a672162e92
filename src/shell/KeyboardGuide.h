#pragma once
// The on-screen keyboard's part of the game: whether it is shown (F2), which
// layout it draws, and which key it lights for what comes next.
#include <cstdint>
#include <string>
#include <vector>

#include "base/KeyboardLayout.h"
#include "objects/TextBlock.h"
#include "platform/InputSnapshot.h"
#include "ui/OnScreenKeyboard.h"

// What the player types next, as the keyboard shows it: the next character
// of the oldest falling word whose start is typed, or with nothing typed the
// first character of the oldest falling word. wrong: the typed text starts
// no falling word, so Backspace comes next.
struct NextToType {
  std::string character;  // empty when there is nothing to type
  bool wrong = false;
};
NextToType nextToType(const std::string& typed, const std::vector<TextBlock>& words);

class KeyboardGuide {
 public:
  // The game's picture with the keyboard under it, and without.
  static constexpr std::int32_t kShownHeight = kWindowHeight + OnScreenKeyboard::kHeight;
  static constexpr std::int32_t kHiddenHeight = kWindowHeight;

  // Shown or hidden: the player's choice (F2), off until chosen, so that the
  // game looks as it always did; settings.txt keeps it for the next start.
  bool shown = false;

  LayoutName layout = LayoutName::us;
  LitKeys lit;  // what draw lights this frame

  std::int32_t pictureHeight() const { return shown ? kShownHeight : kHiddenHeight; }

  // After the frame's typing and falling words: lights the key for what
  // comes next. A character behind a dead key lights the dead key until it
  // goes down, then its letter.
  void update(const std::string& typed, const std::vector<TextBlock>& words,
              const InputSnapshot& input);

 private:
  std::string typedBefore_;   // the typed text the last update saw
  bool deadKeyDown_ = false;  // the dead key for the next character has gone down
};
