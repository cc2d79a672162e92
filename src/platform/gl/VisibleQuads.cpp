// Trimming a frame's quads to what is painted and cutting what a later opaque picture covers.
#include "platform/gl/VisibleQuads.h"

#include <algorithm>
#include <cstring>

namespace {

// Pictures up to this many texels (a letter, an explosion) have their opaque
// rectangle measured exactly; larger ones in cells of 1 << kCoarseCellShift.
constexpr std::int64_t kTexelByTexelArea = 64 * 64;
constexpr std::int32_t kCoarseCellShift = 3;

// Only rectangles this large are worth testing every earlier quad against; a
// letter's solid stroke hides too little to pay for itself.
constexpr std::int64_t kMinCoverArea = 1024;
// Bounds the work of a frame however many quads it has: the covers found
// first, going back from the last quad drawn, are the front-most ones.
constexpr std::size_t kMaxCovers = 64;
// A quad cut into this many pieces is drawn as it stands rather than cut
// further: each piece is a quad of its own for the rasterizer to set up.
constexpr std::size_t kMaxPiecesPerQuad = 16;
// Quads are cut only where every pixel centre lies far from a texel edge
// (a picture drawn at its size or stretched by a whole factor), and on sides
// short enough that the rasterizer's interpolated texture coordinates cannot
// round across an edge: a cut quad then samples the very texels the whole
// quad would have.
constexpr std::int64_t kMaxCutSide = 65536;

const PictureCoverage kPlainWhite{1, 1, {0, 0, 1, 1}, {0, 0, 1, 1}};

const std::uint8_t* rowFromTop(const std::uint8_t* bgra, std::int32_t width, std::int32_t height,
                               std::int32_t row) {
  const std::size_t uploadRow = static_cast<std::size_t>(height - 1 - row);
  return bgra + uploadRow * static_cast<std::size_t>(width) * kBytesPerPixel;
}

// Each row is searched from both ends for its first and last painted texel,
// which for most rows of most pictures is found at once.
PixelRect paintedBounds(std::int32_t width, std::int32_t height, const std::uint8_t* bgra) {
  PixelRect bounds{width, height, 0, 0};
  for (std::int32_t row = 0; row < height; ++row) {
    const std::uint8_t* pixels = rowFromTop(bgra, width, height, row);
    auto painted = [pixels](std::int32_t column) {
      return pixels[column * kBytesPerPixel + kAlphaByte] != 0;
    };
    std::int32_t first = 0;
    while (first < width && !painted(first)) ++first;
    if (first == width) continue;
    std::int32_t last = width - 1;
    while (!painted(last)) --last;
    bounds.left = std::min<std::int64_t>(bounds.left, first);
    bounds.right = std::max<std::int64_t>(bounds.right, last + 1);
    bounds.top = std::min<std::int64_t>(bounds.top, row);
    bounds.bottom = row + 1;
  }
  return bounds.empty() ? PixelRect{} : bounds;
}

// The largest rectangle of opaque cells: for each row of cells, the opaque
// run above every column forms a histogram, and the largest rectangle under it
// is found with a stack of rising bars. Small pictures are measured texel by
// texel; larger ones in cells of 8 x 8 texels, a cell counting as opaque when
// all its texels are, which keeps start-up quick and gives up at most a few
// texels along each edge of the rectangle.
PixelRect largestOpaqueRect(std::int32_t width, std::int32_t height, const std::uint8_t* bgra) {
  const std::int32_t shift =
      static_cast<std::int64_t>(width) * height <= kTexelByTexelArea ? 0 : kCoarseCellShift;
  const std::int32_t columns = ((width - 1) >> shift) + 1, rows = ((height - 1) >> shift) + 1;
  std::vector<std::uint8_t> opaqueCell(static_cast<std::size_t>(columns) * rows, 1);
  for (std::int32_t row = 0; row < height; ++row) {
    const std::uint8_t* pixels = rowFromTop(bgra, width, height, row);
    std::uint8_t* cells = &opaqueCell[static_cast<std::size_t>(row >> shift) * columns];
    for (std::int32_t column = 0; column < width; ++column) {
      if (pixels[column * kBytesPerPixel + kAlphaByte] != kOpaqueAlpha) cells[column >> shift] = 0;
    }
  }
  std::vector<std::int32_t> runAbove(static_cast<std::size_t>(columns), 0);
  std::vector<std::pair<std::int32_t, std::int32_t>> rising;  // (first column, bar height)
  PixelRect best;
  for (std::int32_t row = 0; row < rows; ++row) {
    const std::uint8_t* cells = &opaqueCell[static_cast<std::size_t>(row) * columns];
    for (std::int32_t column = 0; column < columns; ++column) {
      runAbove[column] = cells[column] ? runAbove[column] + 1 : 0;
    }
    rising.clear();
    for (std::int32_t column = 0; column <= columns; ++column) {
      const std::int32_t bar = column < columns ? runAbove[column] : 0;
      std::int32_t start = column;
      while (!rising.empty() && rising.back().second >= bar) {
        const auto [first, barHeight] = rising.back();
        rising.pop_back();
        const PixelRect candidate{first, row + 1 - barHeight, column, row + 1};
        if (candidate.area() > best.area()) best = candidate;
        start = first;
      }
      rising.emplace_back(start, bar);
    }
  }
  if (best.empty()) return {};
  return {best.left << shift, best.top << shift, std::min<std::int64_t>(best.right << shift, width),
          std::min<std::int64_t>(best.bottom << shift, height)};
}

// Whole pixels at a time, so that the compiler can check many at once: most
// of the game's large pictures are opaque all over.
bool allOpaque(std::int32_t width, std::int32_t height, const std::uint8_t* bgra) {
  const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  std::uint32_t common = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < pixels; ++i) {
    std::uint32_t pixel;
    std::memcpy(&pixel, bgra + i * kBytesPerPixel, sizeof pixel);
    common &= pixel;
  }
  // The AND of the pixels, byte by byte: its alpha byte is 255 only when every
  // pixel's is.
  std::uint8_t bytes[kBytesPerPixel];
  std::memcpy(bytes, &common, sizeof bytes);
  return bytes[kAlphaByte] == kOpaqueAlpha;
}

PixelRect intersect(const PixelRect& a, const PixelRect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

std::int64_t ceilDiv(std::int64_t n, std::int64_t d) {
  return n >= 0 ? (n + d - 1) / d : -((-n) / d);
}

std::int64_t floorDiv(std::int64_t n, std::int64_t d) {
  return n >= 0 ? n / d : -((-n + d - 1) / d);
}

}  // namespace

PictureCoverage measureCoverage(std::int32_t width, std::int32_t height, const std::uint8_t* bgra) {
  PictureCoverage coverage;
  if (width <= 0 || height <= 0 || bgra == nullptr) return coverage;
  coverage.width = width;
  coverage.height = height;
  if (allOpaque(width, height, bgra)) {
    coverage.painted = coverage.opaque = PixelRect{0, 0, width, height};
    return coverage;
  }
  coverage.painted = paintedBounds(width, height, bgra);
  coverage.opaque = largestOpaqueRect(width, height, bgra);
  return coverage;
}

void VisibleQuads::setCoverage(TextureId texture, const PictureCoverage& coverage) {
  if (texture == 0) return;
  if (coverage_.size() <= texture) coverage_.resize(static_cast<std::size_t>(texture) + 1);
  coverage_[texture] = coverage;
}

void VisibleQuads::clear() {
  queued_.clear();
}

void VisibleQuads::add(TextureId texture, std::int32_t x, std::int32_t y, std::int32_t width,
                       std::int32_t height) {
  queued_.push_back({texture, x, y, width, height});
}

const PictureCoverage* VisibleQuads::coverageOf(TextureId texture) const {
  if (texture == 0) return &kPlainWhite;
  if (texture >= coverage_.size()) return nullptr;
  const PictureCoverage& coverage = coverage_[texture];
  return coverage.width > 0 && coverage.height > 0 ? &coverage : nullptr;
}

// Planned back to front: a quad's pixels under the opaque rectangle of any
// quad drawn after it would be painted over, so only the rest is kept.
const std::vector<QuadPiece>& VisibleQuads::take() {
  pieces_.clear();
  covers_.clear();
  for (auto quad = queued_.rbegin(); quad != queued_.rend(); ++quad) {
    if (planning_) {
      addPieces(*quad);
    } else {
      passWhole(*quad);
    }
  }
  std::reverse(pieces_.begin(), pieces_.end());
  queued_.clear();
  return pieces_;
}

void VisibleQuads::addPieces(const Quad& quad) {
  if (quad.width == 0 || quad.height == 0) return;  // fills no pixel
  const PictureCoverage* coverage = coverageOf(quad.texture);
  if (coverage == nullptr || quad.width < 0 || quad.height < 0) {
    passWhole(quad);
    return;
  }
  const std::int64_t x = quad.x, y = quad.y, w = quad.width, h = quad.height;
  const bool wholeFactor =
      w % coverage->width == 0 && h % coverage->height == 0 && w <= kMaxCutSide && h <= kMaxCutSide;
  if (!wholeFactor) {
    // Drawn whole; it still hides what is under the pixels whose centres
    // sample its opaque texels.
    passWhole(quad);
    const PixelRect& o = coverage->opaque;
    addCover(intersect(
        PixelRect{0, 0, kWindowWidth, pictureHeight_},
        {x + ceilDiv(o.left * w, coverage->width), y + ceilDiv(o.top * h, coverage->height),
         x + floorDiv(o.right * w, coverage->width),
         y + floorDiv(o.bottom * h, coverage->height)}));
    return;
  }
  const std::int64_t kx = w / coverage->width, ky = h / coverage->height;
  auto onScreen = [&](const PixelRect& texels) {
    return intersect(
        PixelRect{0, 0, kWindowWidth, pictureHeight_},
        {x + texels.left * kx, y + texels.top * ky, x + texels.right * kx, y + texels.bottom * ky});
  };
  const PixelRect visible = onScreen(coverage->painted);
  if (visible.empty()) return;
  cutByCovers(visible);
  for (const PixelRect& part : cut_) {
    QuadPiece piece;
    piece.texture = quad.texture;
    piece.screen = part;
    piece.sLeft = static_cast<float>(static_cast<double>(part.left - x) / w);
    piece.sRight = static_cast<float>(static_cast<double>(part.right - x) / w);
    piece.tTop = static_cast<float>(1.0 - static_cast<double>(part.top - y) / h);
    piece.tBottom = static_cast<float>(1.0 - static_cast<double>(part.bottom - y) / h);
    pieces_.push_back(piece);
  }
  addCover(onScreen(coverage->opaque));
}

void VisibleQuads::passWhole(const Quad& quad) {
  QuadPiece piece;
  piece.texture = quad.texture;
  piece.screen = {quad.x, quad.y, static_cast<std::int64_t>(quad.x) + quad.width,
                  static_cast<std::int64_t>(quad.y) + quad.height};
  pieces_.push_back(piece);
}

// Leaves in cut_ the parts of visible that no cover hides, as disjoint
// rectangles: each cover splits a rectangle it overlaps into the bands above
// and below it and the parts left and right of it.
void VisibleQuads::cutByCovers(const PixelRect& visible) {
  cut_.clear();
  cut_.push_back(visible);
  for (const PixelRect& cover : covers_) {
    if (cut_.size() >= kMaxPiecesPerQuad) break;
    cutNext_.clear();
    for (const PixelRect& part : cut_) {
      const PixelRect overlap = intersect(part, cover);
      if (overlap.empty()) {
        cutNext_.push_back(part);
        continue;
      }
      if (part.top < overlap.top)
        cutNext_.push_back({part.left, part.top, part.right, overlap.top});
      if (overlap.bottom < part.bottom) {
        cutNext_.push_back({part.left, overlap.bottom, part.right, part.bottom});
      }
      if (part.left < overlap.left) {
        cutNext_.push_back({part.left, overlap.top, overlap.left, overlap.bottom});
      }
      if (overlap.right < part.right) {
        cutNext_.push_back({overlap.right, overlap.top, part.right, overlap.bottom});
      }
    }
    cut_.swap(cutNext_);
    if (cut_.empty()) return;
  }
}

void VisibleQuads::addCover(const PixelRect& cover) {
  if (cover.area() >= kMinCoverArea && covers_.size() < kMaxCovers) covers_.push_back(cover);
}
