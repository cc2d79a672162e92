#pragma once
// Stands in for OpenGL in tests and benchmarks: every draw call and upload is
// recorded in order instead of rasterised.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Draw.h"
#include "platform/ReservedTextures.h"

struct DrawCall {
  TextureId texture;
  std::int32_t x, y, w, h;
  bool operator==(const DrawCall& o) const {
    return texture == o.texture && x == o.x && y == o.y && w == o.w && h == o.h;
  }
};

struct UploadedTexture {
  TextureId id;
  std::int32_t width, height;
  std::uint32_t firstPixel;  // blue | green << 8 | red << 16 | alpha << 24, 0 when empty
};

struct DrawRecord {
  std::vector<DrawCall> calls;           // drawTexturedRect, in call order
  std::vector<UploadedTexture> uploads;  // uploadTexture and fillTexture, in call order
  int clears = 0;                        // clearScreen calls
  TextureId nextId = 1;                  // ids handed out by uploadTexture, from 1
  ReservedTextures reserved;             // reserveTexture's names still waiting for pixels

  void reset() { *this = DrawRecord{}; }
  void clearCalls() {
    calls.clear();
    clears = 0;
  }
};

// One line per call, so that a failed comparison shows which rectangle differs.
std::string describe(const std::vector<DrawCall>& calls);

// The record that the recorder backend writes into. Tests reset it as needed.
DrawRecord& drawRecord();
