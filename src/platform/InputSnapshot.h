#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/GameState.h"

struct WindowFit;

// One key that came up this frame.
struct KeyRelease {
  // The slot it counts under in keyCount, by its key code and Shift as
  // always; -1 for a key outside that table.
  std::int32_t slot = -1;
  // What the player's keyboard layout typed with it, in UTF-8, as the system
  // gave it when the key went down (Shift, AltGr and dead keys applied).
  // Empty when the key typed no text: Return, Backspace, a dead key, a key
  // already down when the window got the keyboard.
  std::string text;
};

// What the player did this frame: key releases by character, the latest left
// click, and which of the Options, About and Help panels is open.
class InputSnapshot {
 public:
  // More releases than this in one frame (a stalled game, keys mashed) still
  // count; the list just grows.
  static constexpr std::size_t kReleasesPerFrame = 64;

  explicit InputSnapshot(GameState& state);

  // Drains SDL's event queue; called once a frame before anything reads input.
  void pollInput();
  // Forgets this frame's key presses, releases and click; the rest persists.
  void clearFrameInput();
  // The key with this scancode went down this frame, whether or not it is
  // still down.
  bool wentDown(std::int32_t scancode) const;

  GameState* gameState;                      // not owned; receives helpOpen and playSelectSound
  std::array<std::int32_t, 128> keyCount{};  // releases this frame, by character code
  // The same releases as slots in the order they happened, a key released
  // twice listed twice: at 60 Hz a fast typist's overlapping keys often come
  // up within one frame, and typing must keep their order. Empty at start;
  // room for kReleasesPerFrame is reserved so a frame does not allocate.
  std::vector<std::int32_t> releasedSlots;
  // Every release that counts or typed text, in the order the keys came up,
  // each with what the layout typed: French, German and British keyboards put
  // digits and symbols where the key codes above do not say. A key types at
  // its release, as the others do.
  std::vector<KeyRelease> releases;
  // Physical keys that went down this frame, by scancode, in order; an
  // auto-repeat is not a press. Empty at start, cleared each frame. A key
  // tapped and let go within one long frame (a stalled machine, a huge word
  // being copied as it spawns) is up again in the held-key array by the time
  // the frame reads it: the steering keys are read from here as well.
  std::vector<std::int32_t> pressedScancodes;
  bool mouseClicked = false;  // a left press was taken this frame
  std::int32_t mouseX = 0;    // game pixels (800 x 600) of the latest left press
  std::int32_t mouseY = 0;
  bool optionsOpen = false;            // true exactly when optionsClickCount is odd
  bool aboutOpen = false;              // true exactly when aboutClickCount is odd
  bool helpOpen = false;               // true exactly when helpClickCount is odd
  std::int32_t optionsClickCount = 0;  // accepted clicks on each button since start-up
  std::int32_t aboutClickCount = 0;
  std::int32_t helpClickCount = 0;

  // The slot a released key counts under, or -1 for a key that types nothing.
  static int slotForKey(std::int32_t keyCode, bool shiftHeld);
  // A key went down (again, when repeat): the text that follows is its own.
  void handleKeyDown(std::int32_t scancode, bool repeat);
  // Text from the system, for the key that went down last.
  void handleText(const std::string& text);
  // A key came up: one release with the text its press gave.
  void handleKeyUp(std::int32_t scancode, std::int32_t keyCode, bool shiftHeld);
  // One left press at game pixel (x, y): the button hot spots.
  void handleClick(std::int32_t x, std::int32_t y);
  // One left press at window pixel (x, y) of a window the picture is fitted
  // into: mapped back into game pixels, or dropped when it is on a black bar.
  void handleWindowClick(const WindowFit& fit, std::int32_t x, std::int32_t y);

 private:
  // A key that is down, with the text its press gave so far.
  struct HeldKey {
    std::int32_t scancode;
    std::string text;
  };
  // Keys down now, by scancode; a key counts once even when it repeats.
  std::vector<HeldKey> heldKeys_;
  // The key the next text belongs to: the one that went down last, until it
  // comes up. -1 when no key is down.
  std::int32_t textKey_ = -1;
  // The key that went down last did so by auto-repeat: its text is a repeat
  // of text already taken, and a key types once.
  bool textKeyRepeating_ = false;
  // Where in releases the last key to go down came up in this frame, for text
  // an input method hands over only after the key is up; -1 for none.
  std::int32_t lastKeyRelease_ = -1;
  // Text that came with no key down at all; the next release without text of
  // its own takes it. Dropped when another key goes down.
  std::string strayText_;

  HeldKey* heldKey(std::int32_t scancode);
};
