#pragma once
#include "base/Host.h"

struct SDL_Window;

// The real window: SDL video, the OpenGL context and its fixed state.
class SdlHost : public Host {
 public:
  // Keeps SDL from turning Ctrl+C and SIGTERM into a quit event that the game
  // ignores on purpose; the signals then end the process as usual. Must run
  // before the first SDL initialisation.
  static void leaveSignalsAlone();

  // Video, window, context, GLEW and the GL state. 0, or the exit status after
  // printing why start-up cannot go on.
  int open();
  // Shuts SDL down; the rest goes with the process.
  void shutDown();

  std::uint32_t ticks() override;
  const std::uint8_t* keyboardState() override;
  void swapWindow() override;

  SDL_Window* window = nullptr;  // the 800 x 600 window; set by open()
};
