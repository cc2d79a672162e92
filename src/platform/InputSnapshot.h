#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/GameState.h"
#include "platform/PressOrder.h"

struct WindowFit;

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
  // The game's clock (ms) for this frame's poll, set before it: the time of
  // the key presses it sees.
  std::uint32_t clockMs = 0;
  // Forgets this frame's key presses, releases and click; the rest persists.
  void clearFrameInput();
  // The key with this scancode went down this frame, whether or not it is
  // still down.
  bool wentDown(std::int32_t scancode) const;

  GameState* gameState;                      // not owned; receives helpOpen and playSelectSound
  std::array<std::int32_t, 128> keyCount{};  // releases this frame, by character code
  // The slots of the releases below, in the same order, a key released twice
  // listed twice. Empty at start; room for kReleasesPerFrame is reserved so a
  // frame does not allocate.
  std::vector<std::int32_t> releasedSlots;
  // Every release that counts or typed text, due to type this frame, in the
  // order the keys went down (PressOrder), each with what the layout typed:
  // French, German and British keyboards put digits and symbols where the key
  // codes above do not say. A key types when it has come up and every key
  // pressed before it that may type has too; text with no key types as it
  // comes.
  std::vector<KeyRelease> releases;
  // Physical keys that went down this frame, by scancode, in order; an
  // auto-repeat is not a press. Empty at start, cleared each frame. A key
  // tapped and let go within one long frame (a stalled machine, a huge word
  // being copied as it spawns) is up again in the held-key array by the time
  // the frame reads it: the steering keys are read from here as well.
  std::vector<std::int32_t> pressedScancodes;
  bool mouseClicked = false;  // a left press was taken this frame
  // The window lost the keyboard this frame: another window took it, or the
  // page's tab was hidden. The player has looked away.
  bool keyboardLost = false;
  std::int32_t mouseX = 0;  // game pixels (800 x 600) of the latest left press
  std::int32_t mouseY = 0;
  bool optionsOpen = false;            // true exactly when optionsClickCount is odd
  bool aboutOpen = false;              // true exactly when aboutClickCount is odd
  bool helpOpen = false;               // true exactly when helpClickCount is odd
  std::int32_t optionsClickCount = 0;  // accepted clicks on each button since start-up
  std::int32_t aboutClickCount = 0;
  std::int32_t helpClickCount = 0;

  // The slot a released key counts under, or -1 for a key that types nothing.
  static int slotForKey(std::int32_t keyCode, bool shiftHeld);
  // A key went down (again, when repeat): the text that follows is its own,
  // unless it is a modifier.
  void handleKeyDown(std::int32_t scancode, std::int32_t keyCode, bool repeat);
  // Text from the system, for the key that went down last, or with no key.
  void handleText(const std::string& text);
  // A key came up: one release with the text its press gave, typed in its
  // turn.
  void handleKeyUp(std::int32_t scancode, std::int32_t keyCode, bool shiftHeld);
  // Whether an SDL window event takes the keyboard from the game.
  static bool losesTheKeyboard(std::uint8_t windowEvent);
  // The window lost the keyboard: held keys are forgotten and keyboardLost set.
  void handleKeyboardLost();
  // One left press at game pixel (x, y): the button hot spots.
  void handleClick(std::int32_t x, std::int32_t y);
  // One left press at window pixel (x, y) of a window the picture is fitted
  // into: mapped back into game pixels, or dropped when it is on a black bar
  // or on the keyboard under the play picture, which takes no clicks.
  void handleWindowClick(const WindowFit& fit, std::int32_t x, std::int32_t y);

  // The game's picture in its pixels: 600 high, taller with the keyboard
  // shown. Set by the shell when the keyboard shows or hides.
  std::int32_t pictureHeight = 600;

 private:
  // Hands releases to `releases` in press order; keeps the keys still down.
  PressOrder pressOrder_;
  DueReleases due() { return {releases, releasedSlots}; }
};
