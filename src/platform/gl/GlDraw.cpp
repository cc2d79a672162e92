// The OpenGL backend of the drawing operations: fixed-function immediate mode,
// relying on the state set once at start-up (projection, texturing, blending).
#include "platform/gl/GlDraw.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/Draw.h"
#include "platform/ReservedTextures.h"
#include "platform/gl/GlApi.h"
#include "platform/gl/QuadFlattener.h"
#include "platform/gl/SheetSpace.h"
#include "platform/gl/VisibleQuads.h"

namespace {

// Small pictures (letter tiles, word blocks, explosion frames, the cursor, the
// check marks) are copied into one shared texture as well, and drawn from
// there. A software rasterizer such as Mesa's llvmpipe pays a large fixed cost
// whenever the bound texture changes between two quads, and a falling word
// alone is 21 quads of different pictures; drawn from the shared texture, a
// screen full of words costs a handful of texture changes instead of hundreds.
// Each picture keeps its own texture as well, so the names the loader hands
// out and the texture it leaves bound are what they always were.
//
// The shared texture's sides are not powers of two on purpose: llvmpipe
// compiles a separate shader for textures whose sides are, and none of the
// game's larger pictures has such a side, so this saves a compile on the first
// frame.
constexpr GLsizei kAtlasWidth = 511;
constexpr GLsizei kAtlasHeight = 255;
constexpr std::int32_t kAtlasMaxSide = 64;

void setNearestFiltering() {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
#ifdef __EMSCRIPTEN__
  // WebGL 1 samples a texture whose sides are not powers of two as black
  // unless it is clamped. Quads sample only inside their pictures, so the
  // wrap mode changes no pixel.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
#endif
}

#ifdef __EMSCRIPTEN__
// WebGL takes no BGRA pixels: each upload is turned into RGBA first.
constexpr GLenum kUploadFormat = GL_RGBA;
std::vector<std::uint8_t> rgbaUpload;

const std::uint8_t* uploadPixels(const std::uint8_t* bgra, std::int32_t width,
                                 std::int32_t height) {
  if (bgra == nullptr) return nullptr;
  const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  rgbaUpload.assign(bgra, bgra + bytes);
  for (std::size_t i = 0; i < bytes; i += 4) std::swap(rgbaUpload[i], rgbaUpload[i + 2]);
  return rgbaUpload.data();
}
#else
constexpr GLenum kUploadFormat = GL_BGRA;

const std::uint8_t* uploadPixels(const std::uint8_t* bgra, std::int32_t, std::int32_t) {
  return bgra;
}
#endif

// Where a picture sits in the shared texture, as texture coordinates. Every
// small picture is drawn at its own size or stretched by a whole factor (a
// word's block), so nearest-neighbour sampling at pixel centres lands at least
// a fortieth of a texel away from any texel edge: far more than the rounding
// of these coordinates, and so on the very texels it picks in the picture's
// own texture.
struct AtlasRect {
  GLfloat s0, t0, s1, t1;
};

struct Atlas {
  GLuint texture = 0;            // 0 until the first small picture arrives
  std::int32_t shelfX = 0;       // next free column on the current shelf
  std::int32_t shelfY = 0;       // top row of the current shelf
  std::int32_t shelfHeight = 0;  // tallest picture on the current shelf
  std::vector<AtlasRect> rects;  // by texture name
  std::vector<bool> inAtlas;     // by texture name

  // Copies the picture in when it is small and there is room; the shared
  // texture is left bound.
  void add(GLuint picture, std::int32_t width, std::int32_t height, const std::uint8_t* bgra) {
    if (width <= 0 || height <= 0 || width > kAtlasMaxSide || height > kAtlasMaxSide) return;
    if (shelfX + width > kAtlasWidth) {
      shelfY += shelfHeight;
      shelfX = 0;
      shelfHeight = 0;
    }
    if (shelfY + height > kAtlasHeight) return;  // full: the picture draws from its own texture
    if (texture == 0) create();
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, shelfX, shelfY, width, height, kUploadFormat,
                    GL_UNSIGNED_BYTE, uploadPixels(bgra, width, height));
    if (rects.size() <= picture) {
      rects.resize(picture + 1);
      inAtlas.resize(picture + 1, false);
    }
    rects[picture] = {static_cast<GLfloat>(shelfX) / kAtlasWidth,
                      static_cast<GLfloat>(shelfY) / kAtlasHeight,
                      static_cast<GLfloat>(shelfX + width) / kAtlasWidth,
                      static_cast<GLfloat>(shelfY + height) / kAtlasHeight};
    inAtlas[picture] = true;
    shelfX += width;
    shelfHeight = std::max(shelfHeight, height);
  }

  void create() {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kAtlasWidth, kAtlasHeight, 0, kUploadFormat,
                 GL_UNSIGNED_BYTE, nullptr);
    setNearestFiltering();
  }
};

Atlas atlas;
VisibleQuads visibleQuads;
ReservedTextures reserved;

// Flattened groups live on shared sheets (platform/SheetSpace.h). Each gets
// a texture name of its own with no image, so that the planner and the
// flattener can tell it apart; it is drawn from its place on a sheet.
struct FlatSheets {
  SheetSpace space;
  std::vector<GLuint> textures;     // by sheet; 0 while the sheet holds nothing
  std::vector<SheetPlace> placeOf;  // by texture name; invalid for other names

  const SheetPlace* place(TextureId name) const {
    return name < placeOf.size() && placeOf[name].valid() ? &placeOf[name] : nullptr;
  }

  GLuint sheetTexture(std::int32_t sheet) {
    const auto index = static_cast<std::size_t>(sheet);
    if (textures.size() <= index) textures.resize(index + 1, 0);
    if (textures[index] == 0) {
      glGenTextures(1, &textures[index]);
      glBindTexture(GL_TEXTURE_2D, textures[index]);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, SheetSpace::kWidth, SheetSpace::kHeight, 0,
                   kUploadFormat, GL_UNSIGNED_BYTE, nullptr);
      setNearestFiltering();
    }
    return textures[index];
  }
};

FlatSheets sheets;

// A flattened group: drawn at its own size and opaque all over.
TextureId uploadFlat(std::int32_t width, std::int32_t height, const std::uint8_t* bgra) {
  const SheetPlace place = sheets.space.take(width, height);
  if (!place.valid()) return 0;
  glBindTexture(GL_TEXTURE_2D, sheets.sheetTexture(place.sheet));
  glTexSubImage2D(GL_TEXTURE_2D, 0, place.x, place.y, width, height, kUploadFormat,
                  GL_UNSIGNED_BYTE, uploadPixels(bgra, width, height));
  GLuint name = 0;
  glGenTextures(1, &name);
  if (sheets.placeOf.size() <= name) sheets.placeOf.resize(name + 1);
  sheets.placeOf[name] = place;
  const PixelRect whole{0, 0, width, height};
  visibleQuads.setCoverage(name, {width, height, whole, whole});
  return name;
}

void releaseFlat(TextureId texture) {
  const SheetPlace* place = sheets.place(texture);
  if (place == nullptr) return;
  if (sheets.space.giveBack(*place)) {
    GLuint& sheet = sheets.textures[static_cast<std::size_t>(place->sheet)];
    glDeleteTextures(1, &sheet);
    sheet = 0;
  }
  sheets.placeOf[texture] = SheetPlace{};
  const GLuint name = texture;
  glDeleteTextures(1, &name);
  visibleQuads.setCoverage(texture, {});
}

QuadFlattener flattener(uploadFlat, releaseFlat);

// The texture a picture is drawn from, and where the picture sits in it.
GLuint sourceOf(TextureId texture, AtlasRect& from) {
  if (texture < atlas.inAtlas.size() && atlas.inAtlas[texture]) {
    from = atlas.rects[texture];
    return atlas.texture;
  }
  if (const SheetPlace* place = sheets.place(texture)) {
    constexpr GLfloat w = SheetSpace::kWidth, h = SheetSpace::kHeight;
    from = {static_cast<GLfloat>(place->x) / w, static_cast<GLfloat>(place->y) / h,
            static_cast<GLfloat>(place->x + place->width) / w,
            static_cast<GLfloat>(place->y + place->height) / h};
    return sheets.textures[static_cast<std::size_t>(place->sheet)];
  }
  from = {0.0f, 0.0f, 1.0f, 1.0f};
  return texture;
}

}  // namespace

void drawTexturedRect(TextureId texture, std::int32_t x, std::int32_t y, std::int32_t width,
                      std::int32_t height) {
  // Only queued here: a picture read now is uploaded before the frame draws.
  reserved.fillIfWaiting(texture);
  visibleQuads.add(texture, x, y, width, height);
}

void setQuadPlanning(bool on) {
  visibleQuads.setPlanning(on);
}

void drawQueuedQuads() {
  if (visibleQuads.planning()) flattener.flatten(visibleQuads.queue());
  const std::vector<QuadPiece>& pieces = visibleQuads.take();
  GLuint bound = 0;
  bool open = false;
  for (const QuadPiece& piece : pieces) {
    AtlasRect from;
    const GLuint source = sourceOf(piece.texture, from);
    // One run of quads per texture: binding is not allowed between glBegin and glEnd.
    if (!open || source != bound) {
      if (open) glEnd();
      glBindTexture(GL_TEXTURE_2D, source);
      glBegin(GL_QUADS);
#ifndef __EMSCRIPTEN__
      // The browser's emulation wants every attribute at every vertex or
      // none; left out, its colour is white all the same.
      glColor3ub(255, 255, 255);
#endif
      bound = source;
      open = true;
    }
    const GLfloat s0 = from.s0 + piece.sLeft * (from.s1 - from.s0);
    const GLfloat s1 = from.s0 + piece.sRight * (from.s1 - from.s0);
    const GLfloat tTop = from.t0 + piece.tTop * (from.t1 - from.t0);
    const GLfloat tBottom = from.t0 + piece.tBottom * (from.t1 - from.t0);
    const auto left = static_cast<GLint>(piece.screen.left);
    const auto top = static_cast<GLint>(piece.screen.top);
    const auto right = static_cast<GLint>(piece.screen.right);
    const auto bottom = static_cast<GLint>(piece.screen.bottom);
    glTexCoord2f(s0, tTop);
    glVertex2i(left, top);
    glTexCoord2f(s1, tTop);
    glVertex2i(right, top);
    glTexCoord2f(s1, tBottom);
    glVertex2i(right, bottom);
    glTexCoord2f(s0, tBottom);
    glVertex2i(left, bottom);
  }
  if (open) glEnd();
}

void clearScreen() {
  visibleQuads.clear();
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
}

TextureId uploadTexture(std::int32_t width, std::int32_t height, const std::uint8_t* bgra) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  fillTexture(texture, width, height, bgra);
  return texture;
}

TextureId reserveTexture(std::function<void(TextureId)> fill) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  reserved.reserve(texture, std::move(fill));
  return texture;
}

void fillReservedTextures() {
  reserved.fillAll();
}

void fillTexture(TextureId texture, std::int32_t width, std::int32_t height,
                 const std::uint8_t* bgra) {
  atlas.add(texture, width, height, bgra);
  const PictureCoverage coverage = measureCoverage(width, height, bgra);
  visibleQuads.setCoverage(texture, coverage);
  flattener.keepPicture(texture, coverage, bgra);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, kUploadFormat, GL_UNSIGNED_BYTE,
               uploadPixels(bgra, width, height));
  setNearestFiltering();
}

void setPictureHeight(int height) {
  visibleQuads.setPictureHeight(height);
}
