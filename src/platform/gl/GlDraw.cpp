// The OpenGL backend of the drawing operations: fixed-function immediate mode,
// relying on the state set once at start-up (projection, texturing, blending).
#include <GL/glew.h>

#include "platform/Draw.h"

void drawTexturedRect(TextureId texture, std::int32_t x, std::int32_t y, std::int32_t width,
                      std::int32_t height) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glBegin(GL_QUADS);
  glColor3ub(255, 255, 255);
  glTexCoord2f(0.0f, 1.0f);
  glVertex2i(x, y);
  glTexCoord2f(1.0f, 1.0f);
  glVertex2i(x + width, y);
  glTexCoord2f(1.0f, 0.0f);
  glVertex2i(x + width, y + height);
  glTexCoord2f(0.0f, 0.0f);
  glVertex2i(x, y + height);
  glEnd();
}

void clearScreen() {
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
}

TextureId uploadTexture(std::int32_t width, std::int32_t height, const std::uint8_t* bgra) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, bgra);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  return texture;
}
