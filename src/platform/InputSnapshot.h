#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/GameState.h"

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
  // Forgets this frame's key releases and click; the rest persists.
  void clearFrameInput();

  GameState* gameState;                      // not owned; receives helpOpen and playSelectSound
  std::array<std::int32_t, 128> keyCount{};  // releases this frame, by character code
  // The same releases as slots in the order they happened, a key released
  // twice listed twice: at 60 Hz a fast typist's overlapping keys often come
  // up within one frame, and typing must keep their order. Empty at start;
  // room for kReleasesPerFrame is reserved so a frame does not allocate.
  std::vector<std::int32_t> releasedSlots;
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
  // One left press at game pixel (x, y): the button hot spots.
  void handleClick(std::int32_t x, std::int32_t y);
  // One left press at window pixel (x, y) of a window the picture is fitted
  // into: mapped back into game pixels, or dropped when it is on a black bar.
  void handleWindowClick(const WindowFit& fit, std::int32_t x, std::int32_t y);
};
