// The floor: the least a program of ours can do to show the game's kind of
// frame. It brings up SDL2_mixer, SDL2, GLEW and the OpenGL state exactly as
// the game does (sound before the window), reads no file, and draws one small
// textured, alpha-blended quad a frame, so the driver compiles the same kind
// of shader the game needs. Start-up time and memory of the game are measured
// against it. It ends when Escape is held, as the game does.
#include <GL/glew.h>
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int kWindowWidth = 800;
constexpr int kWindowHeight = 600;
constexpr int kMixChannels = 100;
constexpr int kQuadSide = 64;

void openAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  Mix_Init(MIX_INIT_MP3);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return;
  Mix_AllocateChannels(kMixChannels);
}

// A square whose alpha grows along the rows: blending has something to do.
GLuint makeTexture() {
  std::vector<std::uint8_t> bgra(kQuadSide * kQuadSide * 4);
  for (int y = 0; y < kQuadSide; ++y) {
    for (int x = 0; x < kQuadSide; ++x) {
      std::uint8_t* p = &bgra[(y * kQuadSide + x) * 4];
      p[0] = static_cast<std::uint8_t>(x * 4);
      p[1] = static_cast<std::uint8_t>(y * 4);
      p[2] = 200;
      p[3] = static_cast<std::uint8_t>(y * 4);
    }
  }
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kQuadSide, kQuadSide, 0, GL_BGRA, GL_UNSIGNED_BYTE,
               bgra.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  return texture;
}

void drawQuad(GLuint texture, int x, int y) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glBegin(GL_QUADS);
  glColor3ub(255, 255, 255);
  glTexCoord2f(0.0f, 1.0f);
  glVertex2i(x, y);
  glTexCoord2f(1.0f, 1.0f);
  glVertex2i(x + kQuadSide, y);
  glTexCoord2f(1.0f, 0.0f);
  glVertex2i(x + kQuadSide, y + kQuadSide);
  glTexCoord2f(0.0f, 0.0f);
  glVertex2i(x, y + kQuadSide);
  glEnd();
}

}  // namespace

int main(int, char**) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  openAudio();
  if (SDL_Init(SDL_INIT_VIDEO) < 0) {
    std::fprintf(stderr, "floor: SDL_Init: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetAttribute(SDL_GL_BUFFER_SIZE, 32);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window =
      SDL_CreateWindow("Vortle floor", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                       kWindowWidth, kWindowHeight, SDL_WINDOW_OPENGL);
  if (!window) {
    std::fprintf(stderr, "floor: SDL_CreateWindow: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_CreateContext(window);
  if (glewInit() != GLEW_OK || !GLEW_VERSION_2_0) {
    std::fprintf(stderr, "floor: no OpenGL 2.0\n");
    return 1;
  }
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  glViewport(0, 0, kWindowWidth, kWindowHeight);
  glMatrixMode(GL_PROJECTION);
  glOrtho(0, kWindowWidth, kWindowHeight, 0, 0, 100);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

  const GLuint texture = makeTexture();
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  bool quit = false;
  while (!quit) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    if (keys[SDL_SCANCODE_ESCAPE]) quit = true;
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    drawQuad(texture, 368, 268);
    SDL_GL_SwapWindow(window);
  }
  Mix_CloseAudio();
  Mix_Quit();
  SDL_Quit();
  return 0;
}
