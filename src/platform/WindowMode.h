#pragma once
// How big the player asked the window to be: the command line fills it in,
// the window is opened by it.
#include <cstdint>

struct WindowMode {
  std::int32_t scale = 1;   // --scale N: a window of 800 N x 600 N
  bool autoScale = false;   // --scale auto: the largest N the display holds
  bool fullscreen = false;  // --fullscreen: the desktop's whole display mode
};
