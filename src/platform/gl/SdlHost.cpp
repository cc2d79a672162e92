// The real window: SDL video, the OpenGL context and its fixed state, the clock and the keys.
#include "platform/gl/SdlHost.h"

#include <GL/glew.h>
#include <SDL.h>

#include <cstdio>
#include <string>

#include "platform/Draw.h"
#include "platform/Failure.h"
#include "platform/gl/GlDraw.h"

namespace {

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
    return endWithFailure(
        MessageStream::err,
        std::string("Could not initialize SDL. ErrorCode=") + SDL_GetError() + "\n",
        SdlShutDown::no);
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
    return endWithFailure(MessageStream::err, std::string("Could not create window. ErrorCode=") +
                                                  SDL_GetError() + "\n");
  }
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
