// The floor for the web page's start-up: a bare SDL2 page that draws one
// textured quad, built with the same SDL2, the same emscripten settings and
// the same frame loop as the game, and tells its page when its first frame
// is drawn.
#include <GL/gl.h>
#include <SDL.h>
#include <emscripten.h>
#include <stdint.h>
#include <stdlib.h>

enum { kSide = 64 };

static SDL_Window* window;
static GLuint texture;
static int framesShown;

static void drawFrame(void) {
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glBindTexture(GL_TEXTURE_2D, texture);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex2i(100, 100);
  glTexCoord2f(1, 0);
  glVertex2i(300, 100);
  glTexCoord2f(1, 1);
  glVertex2i(300, 300);
  glTexCoord2f(0, 1);
  glVertex2i(100, 300);
  glEnd();
  SDL_GL_SwapWindow(window);
  if (framesShown++ == 0) EM_ASM({ Module.firstFrame(); });
}

int main(void) {
  if (SDL_Init(SDL_INIT_VIDEO) < 0) return 1;
  window = SDL_CreateWindow("floor", 0, 0, 800, 600, SDL_WINDOW_OPENGL);
  if (!window || !SDL_GL_CreateContext(window)) return 1;
  glMatrixMode(GL_PROJECTION);
  glOrtho(0, 800, 600, 0, 0, 100);
  glEnable(GL_TEXTURE_2D);
  static uint8_t pixels[kSide * kSide * 4];
  for (int i = 0; i < kSide * kSide * 4; ++i) pixels[i] = (uint8_t)(i * 7);
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  emscripten_set_main_loop(drawFrame, 0, 0);
  return 0;
}
