#include "platform/gl/SdlHost.h"

#include <GL/glew.h>
#include <SDL.h>

#include <cstdio>

#include "platform/Draw.h"
#include "platform/gl/GlDraw.h"

namespace {

constexpr int kStartupFailure = 1;

// Waits for the display's refresh where the driver can: adaptive first, then
// plain. Refusal (Xvfb refuses both) just leaves the loop uncapped.
void requestVsync() {
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

// Window pixels with the origin at the top-left, textures blended by alpha.
void setFixedGlState() {
  glViewport(0, 0, kWindowWidth, kWindowHeight);
  glMatrixMode(GL_PROJECTION);
  glOrtho(0, kWindowWidth, kWindowHeight, 0, 0, 100);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

void SdlHost::leaveSignalsAlone() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

int SdlHost::open() {
  if (SDL_Init(SDL_INIT_VIDEO) < 0) {
    std::fprintf(stderr, "Could not initialize SDL. ErrorCode=%s\n", SDL_GetError());
    return kStartupFailure;
  }
  SDL_GL_SetAttribute(SDL_GL_BUFFER_SIZE, 32);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // The game never tests depth. Without a depth buffer Mesa's software
  // rasterizer can fill screen-aligned quads as rectangles rather than as
  // pairs of triangles: a frame full of words costs about a fifth less.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  window = SDL_CreateWindow("Vortle", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                            kWindowWidth, kWindowHeight, SDL_WINDOW_OPENGL);
  if (!window) {
    std::fprintf(stderr, "Could not create window. ErrorCode=%s\n", SDL_GetError());
    SDL_Quit();
    return kStartupFailure;
  }
  SDL_GL_CreateContext(window);
  const GLenum glewStatus = glewInit();
  if (glewStatus != GLEW_OK) {
    std::fprintf(stderr, "Could not initialize glew. ErrorCode=%s\n",
                 reinterpret_cast<const char*>(glewGetErrorString(glewStatus)));
    SDL_Quit();
    return kStartupFailure;
  }
  if (!GLEW_VERSION_2_0) {
    std::fprintf(stderr, "OpenGL max supported version is too low.\n");
    SDL_Quit();
    return kStartupFailure;
  }
  std::fprintf(stderr, "OpenGL 2.0 or greater supported: Version=%s\n",
               reinterpret_cast<const char*>(glGetString(GL_VERSION)));
  requestVsync();
  setFixedGlState();
  return 0;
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
  drawQueuedQuads();
  SDL_GL_SwapWindow(window);
}
