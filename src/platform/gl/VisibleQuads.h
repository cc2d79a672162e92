#pragma once
// Works out which parts of a frame's quads can show, so that a software
// rasterizer is not asked to fill pixels that a later opaque picture paints
// over, nor the fully clear border around a picture. A screen full of piled
// words is mostly such pixels: each word's block hides the lower part of the
// word before it. Plain C++: the OpenGL backend queues every quad of a frame
// here and draws the pieces it gets back, which paint exactly the pixels the
// whole quads would have painted.
#include <cstdint>
#include <vector>

#include "platform/Draw.h"

// A half-open rectangle [left, right) x [top, bottom), in window pixels, or in
// a picture's texels counted from the top row as drawn on screen.
struct PixelRect {
  std::int64_t left = 0;
  std::int64_t top = 0;
  std::int64_t right = 0;
  std::int64_t bottom = 0;

  bool empty() const { return left >= right || top >= bottom; }
  std::int64_t area() const { return empty() ? 0 : (right - left) * (bottom - top); }
  bool operator==(const PixelRect& o) const {
    return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
  }
};

// What a picture paints, measured once when it is uploaded.
struct PictureCoverage {
  std::int32_t width = 0;   // texels
  std::int32_t height = 0;  // texels
  PixelRect painted;        // smallest rectangle holding every texel that is not fully
                            // clear (alpha above 0); empty when the picture is all clear
  PixelRect opaque;         // a large rectangle of fully opaque texels (alpha 255): the
                            // largest for pictures of up to 64 x 64 texels, for larger
                            // ones the largest made of whole 8 x 8 cells (with the
                            // cells cut at the right and bottom edges); may be empty
};

// width x height pixels of 4 bytes (blue, green, red, alpha), rows in upload
// order: the first row is the one drawn at the bottom edge.
PictureCoverage measureCoverage(std::int32_t width, std::int32_t height, const std::uint8_t* bgra);

// One rectangle to fill, cut from a queued quad, with the part of the picture
// that lands on it.
struct QuadPiece {
  TextureId texture = 0;
  // Window pixels. A quad that is passed on whole keeps its corners as given,
  // so left > right or top > bottom only for a quad drawn with a negative size.
  PixelRect screen;
  // Where the piece's edges fall in the picture, as fractions of its width and
  // height; t counts from the bottom edge, where the first uploaded row lands.
  float sLeft = 0.0f;
  float sRight = 1.0f;
  float tTop = 1.0f;
  float tBottom = 0.0f;
};

// A drawTexturedRect call.
struct QueuedQuad {
  TextureId texture = 0;
  std::int32_t x = 0, y = 0, width = 0, height = 0;
};

class VisibleQuads {
 public:
  // Quads of a picture whose coverage was never given are drawn whole and hide
  // nothing. Texture 0 draws as plain white and needs none.
  void setCoverage(TextureId texture, const PictureCoverage& coverage);
  // The window has been cleared: nothing queued so far can show.
  void clear();
  // A drawTexturedRect call, in drawing order.
  void add(TextureId texture, std::int32_t x, std::int32_t y, std::int32_t width,
           std::int32_t height);
  // The quads queued so far, in drawing order, for a step that rewrites them
  // before they are planned (see QuadFlattener).
  std::vector<QueuedQuad>& queue() { return queued_; }
  // The pieces of the queued quads that can show, in drawing order; empties
  // the queue. The result stays valid until the next call.
  const std::vector<QuadPiece>& take();
  // Off: every quad is passed on whole, so that a frame can be drawn both ways
  // and compared pixel for pixel.
  void setPlanning(bool on) { planning_ = on; }
  bool planning() const { return planning_; }
  // The game's picture in its pixels: 800 x 600, or taller with the keyboard
  // under it. Nothing below it can show.
  void setPictureHeight(std::int32_t height) { pictureHeight_ = height; }

 private:
  using Quad = QueuedQuad;

  const PictureCoverage* coverageOf(TextureId texture) const;
  void passWhole(const Quad& quad);
  void cutByCovers(const PixelRect& visible);
  void addPieces(const Quad& quad);
  void addCover(const PixelRect& cover);

  bool planning_ = true;
  std::int32_t pictureHeight_ = kWindowHeight;
  std::vector<PictureCoverage> coverage_;  // by texture name; width 0 = unknown
  std::vector<Quad> queued_;               // since the last clear or take
  std::vector<QuadPiece> pieces_;          // take's result, built back to front
  std::vector<PixelRect> covers_;          // opaque rectangles of the quads already planned
  std::vector<PixelRect> cut_;             // the current quad's visible rectangles
  std::vector<PixelRect> cutNext_;         // scratch for cutByCovers
};
