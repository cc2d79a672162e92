// The real window: SDL video, the OpenGL context and its fixed state, the clock and the keys.
#include "platform/gl/SdlHost.h"

#include <SDL.h>

#include <cstdio>
#include <string>

#include "platform/Draw.h"
#include "platform/Failure.h"
#include "platform/gl/GlApi.h"
#include "platform/gl/GlDraw.h"

namespace {

// Waits for the display's refresh where the driver can: adaptive first, then
// plain. Refusal (Xvfb refuses both) just leaves the loop uncapped.
#ifndef __EMSCRIPTEN__
void requestVsync() {
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}
#endif

#ifdef __EMSCRIPTEN__
// WebGL through emscripten's emulation of fixed-function OpenGL: no GLEW,
// and every WebGL context offers what the game draws with.
int openContext(SDL_Window* window) {
  if (SDL_GL_CreateContext(window) == nullptr) {
    return endWithFailure(
        MessageStream::err,
        std::string("Could not create the WebGL context. ErrorCode=") + SDL_GetError() + "\n");
  }
  return 0;
}
#else
int openContext(SDL_Window* window) {
  SDL_GL_CreateContext(window);
  const GLenum glewStatus = glewInit();
  if (glewStatus != GLEW_OK) {
    return endWithFailure(MessageStream::err,
                          std::string("Could not initialize glew. ErrorCode=") +
                              reinterpret_cast<const char*>(glewGetErrorString(glewStatus)) + "\n");
  }
  if (!GLEW_VERSION_2_0) {
    return endWithFailure(MessageStream::err, "OpenGL max supported version is too low.\n");
  }
  return 0;
}
#endif

// The game's pixels with the origin at the top-left, textures blended by
// alpha. The viewport, set apart, stretches those pixels over the window.
void projectGamePixels(std::int32_t pictureHeight) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, kWindowWidth, pictureHeight, 0, 0, 100);
}

void setFixedGlState(std::int32_t pictureHeight) {
  projectGamePixels(pictureHeight);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// The window manager's frame around a window, left + right and top + bottom;
// zero where there is none or SDL cannot tell.
void frameSize(SDL_Window* window, std::int32_t& width, std::int32_t& height) {
  // A window manager puts its frame round the window before showing it, but
  // SDL learns the frame's size from an event it has not read yet.
  SDL_PumpEvents();
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) {
    top = left = bottom = right = 0;
  }
  width = left + right;
  height = top + bottom;
}

}  // namespace

void SdlHost::leaveSignalsAlone() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

int SdlHost::open(const WindowMode& mode) {
  if (SDL_Init(SDL_INIT_VIDEO) < 0) {
    return endWithFailure(
        MessageStream::err,
        std::string("Could not initialize SDL. ErrorCode=") + SDL_GetError() + "\n",
        SdlShutDown::no);
  }
#ifdef __EMSCRIPTEN__
  // Keys reach the game only while its canvas has the focus, so that the
  // rest of the page keeps its own keys.
  SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
#endif
  SDL_GL_SetAttribute(SDL_GL_BUFFER_SIZE, 32);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // The game never tests depth. Without a depth buffer Mesa's software
  // rasterizer can fill screen-aligned quads as rectangles rather than as
  // pairs of triangles: a frame full of words costs about a fifth less.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  // Fullscreen takes the desktop's own display mode rather than switching
  // modes: the display stays as the player set it and the picture is scaled
  // into it. The window size given is only what it would have out of
  // fullscreen.
  const std::int32_t scale = mode.fullscreen ? 1 : mode.scale;
  scale_ = scale;
  fullscreen_ = mode.fullscreen;
  const Uint32 flags = SDL_WINDOW_OPENGL | (mode.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window = SDL_CreateWindow("Vortle", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                            kWindowWidth * scale, kWindowHeight * scale, flags);
  if (!window) {
    return endWithFailure(MessageStream::err, std::string("Could not create window. ErrorCode=") +
                                                  SDL_GetError() + "\n");
  }
  // The characters the player's layout types come as text events: SDL turns
  // them on by default on desktops, but said here they do not hang on that.
  SDL_StartTextInput();
  if (mode.autoScale && !mode.fullscreen) growToFit();
  if (scale > 1) warnIfTooBig(scale);
  if (const int status = openContext(window)) return status;
  std::fprintf(stderr, "OpenGL 2.0 or greater supported: Version=%s\n",
               reinterpret_cast<const char*>(glGetString(GL_VERSION)));
#ifndef __EMSCRIPTEN__
  // The browser paces its own loop by the display's refresh.
  requestVsync();
#endif
  setFixedGlState(pictureHeight);
  fitPicture();
  return 0;
}

void SdlHost::growToFit() {
  // The window opened at 800 x 600 on some display, with its frame if there is
  // a window manager: the largest whole factor is measured on that display
  // with that frame, and the window grows to it, centred there again.
  const int display = SDL_GetWindowDisplayIndex(window);
  SDL_Rect usable{0, 0, kWindowWidth, kWindowHeight};
  if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) {
    std::fprintf(stderr, "Could not measure the display, so the window stays 800 x 600: %s\n",
                 SDL_GetError());
    return;
  }
  std::int32_t frameWidth = 0, frameHeight = 0;
  frameSize(window, frameWidth, frameHeight);
  const std::int32_t scale =
      WindowFit::largestWholeScale(usable.w, usable.h, frameWidth, frameHeight, pictureHeight);
  std::fprintf(stderr,
               "Scale %d: the largest whole size for %d x %d usable pixels of display %d, with a "
               "window frame of %d x %d.\n",
               static_cast<int>(scale), usable.w, usable.h, display, static_cast<int>(frameWidth),
               static_cast<int>(frameHeight));
  if (scale == 1) return;
  scale_ = scale;
  SDL_SetWindowSize(window, kWindowWidth * scale, pictureHeight * scale);
  SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                        SDL_WINDOWPOS_CENTERED_DISPLAY(display));
}

void SdlHost::warnIfTooBig(std::int32_t scale) {
  // The window opens as asked all the same: a window manager may shrink it,
  // and the picture then fits whatever size it gets.
  const int display = SDL_GetWindowDisplayIndex(window);
  SDL_Rect usable{};
  if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) return;
  if (kWindowWidth * scale <= usable.w && pictureHeight * scale <= usable.h) return;
  std::fprintf(stderr,
               "A window of %d x %d is larger than the %d x %d usable pixels of display %d; "
               "--scale auto picks the largest that fits.\n",
               static_cast<int>(kWindowWidth * scale), static_cast<int>(pictureHeight * scale),
               usable.w, usable.h, display);
}

void SdlHost::fitPicture() {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window, &width, &height);
  if (fitted && width == fit.windowWidth && height == fit.windowHeight &&
      pictureHeight == fit.pictureHeight) {
    return;
  }
  fit = WindowFit::forWindow(width, height, pictureHeight);
  fitted = true;
  // The game's 800 x 600 pixels stretched over the picture's place; the bars
  // around it are cleared to black with the rest of the window every frame.
  glViewport(fit.left, fit.viewportBottom(), fit.width, fit.height);
}

void SdlHost::setPictureHeight(std::int32_t height) {
  if (height == pictureHeight) return;
  pictureHeight = height;
  // A window of its own size grows with the picture at the same whole
  // factor; a fullscreen one keeps the display and fits the taller picture.
  if (!fullscreen_) SDL_SetWindowSize(window, kWindowWidth * scale_, height * scale_);
  projectGamePixels(height);
  ::setPictureHeight(height);
  fitPicture();
}

void SdlHost::shutDown() {
  SDL_Quit();
}

std::uint32_t SdlHost::ticks() {
  return SDL_GetTicks();
}

const std::uint8_t* SdlHost::keyboardState() {
  return SDL_GetKeyboardState(nullptr);
}

void SdlHost::swapWindow() {
  // A fullscreen window is resized by the window manager some time after it
  // opens; the picture follows the window's size as it is now.
  fitPicture();
  drawQueuedQuads();
  SDL_GL_SwapWindow(window);
}
