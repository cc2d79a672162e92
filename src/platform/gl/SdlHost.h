#pragma once
#include "base/Host.h"
#include "platform/WindowFit.h"
#include "platform/WindowMode.h"

struct SDL_Window;

// The real window: SDL video, the OpenGL context and its fixed state.
class SdlHost : public Host {
 public:
  // Keeps SDL from turning Ctrl+C and SIGTERM into a quit event that the game
  // ignores on purpose; the signals then end the process as usual. Must run
  // before the first SDL initialisation.
  static void leaveSignalsAlone();

  // Video, window, context, GLEW and the GL state, the window as big as the
  // player asked (800 x 600 by default). 0, or the exit status after printing
  // why start-up cannot go on.
  int open(const WindowMode& mode = WindowMode{});
  // Shuts SDL down; the rest goes with the process.
  void shutDown();

  std::uint32_t ticks() override;
  const std::uint8_t* keyboardState() override;
  void swapWindow() override;
  void setPictureHeight(std::int32_t height) override;

  SDL_Window* window = nullptr;  // set by open()
  WindowFit fit;                 // where the game's picture sits in the window now

 private:
  // --scale auto: the largest whole factor the window's display holds.
  void growToFit();
  // Says so on stderr when a --scale window is larger than its display.
  void warnIfTooBig(std::int32_t scale);
  // Points the viewport at the picture's place when the window's size changed.
  void fitPicture();
  bool fitted = false;
  std::int32_t scale_ = 1;  // the whole factor the window opened at or grew to
  bool fullscreen_ = false;
};
