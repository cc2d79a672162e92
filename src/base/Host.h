#pragma once
// What the frame loop needs from the machine it runs on: the millisecond
// clock, the held keys and the buffer swap. The game gets SDL's; tests drive
// their own clock and key array.
#include <cstdint>

class Host {
 public:
  virtual ~Host() = default;
  virtual std::uint32_t ticks() = 0;                // ms since the window system started
  virtual const std::uint8_t* keyboardState() = 0;  // held keys by scancode, non-zero = held
  virtual void swapWindow() = 0;                    // present the frame just drawn
  // The game's picture grows below its 800 x 600 (the keyboard under the
  // play picture) or shrinks back: the window follows where it can.
  virtual void setPictureHeight(std::int32_t height) { pictureHeight = height; }
  std::int32_t pictureHeight = 600;  // the picture's height in game pixels
};
