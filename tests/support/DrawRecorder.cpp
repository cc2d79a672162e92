/*
 * Implements the drawing functions by writing each call into one shared DrawRecord, which tests
 * read and reset. Reserved textures get their pixels when first drawn or when fillReservedTextures
 * runs, and take ids from the same counter as uploads, so the two never share one.
 */
#include "DrawRecorder.h"

#include <sstream>
#include <utility>

DrawRecord& drawRecord() {
  static DrawRecord record;
  return record;
}

void drawTexturedRect(TextureId texture, std::int32_t x, std::int32_t y, std::int32_t width,
                      std::int32_t height) {
  drawRecord().reserved.fillIfWaiting(texture);
  drawRecord().calls.push_back({texture, x, y, width, height});
}

void clearScreen() {
  drawRecord().clears += 1;
}

TextureId uploadTexture(std::int32_t width, std::int32_t height, const std::uint8_t* bgra) {
  const TextureId id = drawRecord().nextId++;
  fillTexture(id, width, height, bgra);
  return id;
}

void fillTexture(TextureId texture, std::int32_t width, std::int32_t height,
                 const std::uint8_t* bgra) {
  // An empty picture's pointer is never read. Otherwise bytes 30, 20, 10, 255 give 0xFF0A141E;
  // alpha is widened first because shifting 255 by 24 would overflow a signed int.
  std::uint32_t first = 0;
  if (width > 0 && height > 0) {
    first = bgra[0] | bgra[1] << 8 | bgra[2] << 16 | static_cast<std::uint32_t>(bgra[3]) << 24;
  }
  drawRecord().uploads.push_back({texture, width, height, first});
}

TextureId reserveTexture(std::function<void(TextureId)> fill) {
  DrawRecord& r = drawRecord();
  const TextureId id = r.nextId++;
  r.reserved.reserve(id, std::move(fill));
  return id;
}

void fillReservedTextures() {
  drawRecord().reserved.fillAll();
}

std::string describe(const std::vector<DrawCall>& calls) {
  std::ostringstream text;
  for (const DrawCall& c : calls) {
    text << "texture " << c.texture << " at (" << c.x << ", " << c.y << ") " << c.w << " x " << c.h
         << "\n";
  }
  return text.str();
}
