// Composing a word's block and letters once into one picture on a shared sheet.
#include "platform/gl/QuadFlattener.h"

#include <algorithm>
#include <utility>

namespace {

bool wholeFactor(const QueuedQuad& quad, std::int32_t width, std::int32_t height) {
  return quad.width > 0 && quad.height > 0 && quad.width % width == 0 && quad.height % height == 0;
}

}  // namespace

std::uint8_t multiplyBytes(std::uint8_t a, std::uint8_t b) {
  const unsigned product = static_cast<unsigned>(a) * b;
  return static_cast<std::uint8_t>((product + (product >> 8) + 128u) >> 8);
}

void blendOver(const std::uint8_t* texel, std::uint8_t* destination) {
  const std::uint8_t alpha = texel[kAlphaByte];
  if (alpha == 0) return;
  for (std::size_t c = 0; c < kAlphaByte; ++c) {
    const unsigned sum =
        multiplyBytes(texel[c], alpha) +
        multiplyBytes(destination[c], static_cast<std::uint8_t>(kOpaqueAlpha - alpha));
    destination[c] = static_cast<std::uint8_t>(std::min(sum, 255u));
  }
}

std::size_t QuadFlattener::KeyHash::operator()(const std::vector<std::int32_t>& key) const {
  // 64-bit FNV-1a on every target; a 32-bit size_t (the browser's) keeps its low half.
  std::uint64_t hash = 1469598103934665603ull;
  for (std::int32_t value : key) {
    hash = (hash ^ static_cast<std::uint32_t>(value)) * 1099511628211ull;
  }
  return static_cast<std::size_t>(hash);
}

QuadFlattener::QuadFlattener(Upload upload, Release release)
    : upload_(std::move(upload)), release_(std::move(release)) {}

void QuadFlattener::keepPicture(TextureId texture, const PictureCoverage& coverage,
                                const std::uint8_t* bgra) {
  const std::int32_t width = coverage.width, height = coverage.height;
  if (texture == 0 || width <= 0 || height <= 0 || width > kMaxSide ||
      height > std::min(kMaxSide, kMaxHeight) || bgra == nullptr) {
    return;
  }
  if (kept_.size() <= texture) kept_.resize(static_cast<std::size_t>(texture) + 1);
  Kept& picture = kept_[texture];
  picture.width = width;
  picture.height = height;
  picture.bgra.assign(bgra, bgra + static_cast<std::size_t>(width) * height * kBytesPerPixel);
  picture.opaque = coverage.opaque == PixelRect{0, 0, width, height};
}

const QuadFlattener::Kept* QuadFlattener::kept(TextureId texture) const {
  if (texture >= kept_.size() || kept_[texture].width == 0) return nullptr;
  return &kept_[texture];
}

// Where the group that starts at base ends: base itself when there is none.
std::size_t QuadFlattener::groupEnd(const std::vector<QueuedQuad>& quads, std::size_t base) const {
  const QueuedQuad& solid = quads[base];
  const Kept* picture = kept(solid.texture);
  if (picture == nullptr || !picture->opaque ||
      !wholeFactor(solid, picture->width, picture->height) || solid.width > kMaxWidth ||
      solid.height > kMaxHeight) {
    return base;
  }
  const std::int64_t right = static_cast<std::int64_t>(solid.x) + solid.width;
  const std::int64_t bottom = static_cast<std::int64_t>(solid.y) + solid.height;
  std::size_t end = base + 1;
  for (; end < quads.size(); ++end) {
    const QueuedQuad& on = quads[end];
    const Kept* top = kept(on.texture);
    if (top == nullptr || !wholeFactor(on, top->width, top->height) || on.x < solid.x ||
        on.y < solid.y || static_cast<std::int64_t>(on.x) + on.width > right ||
        static_cast<std::int64_t>(on.y) + on.height > bottom) {
      break;
    }
  }
  return end == base + 1 ? base : end;
}

void QuadFlattener::flatten(std::vector<QueuedQuad>& quads) {
  ++frame_;
  std::size_t out = 0;
  for (std::size_t next = 0; next < quads.size();) {
    const std::size_t end = groupEnd(quads, next);
    if (end == next) {
      quads[out++] = quads[next++];
      continue;
    }
    const TextureId texture = flatPicture(quads, next, end);
    if (texture == 0) {  // no room: drawn as it stands
      while (next < end) quads[out++] = quads[next++];
      continue;
    }
    QueuedQuad flat = quads[next];
    flat.texture = texture;
    quads[out++] = flat;
    next = end;
  }
  quads.resize(out);
  releaseUndrawn();
}

// A word that was not drawn this frame has been typed away or has left the
// screen: its picture is given back at once, so memory follows what is shown.
void QuadFlattener::releaseUndrawn() {
  for (auto it = flat_.begin(); it != flat_.end();) {
    if (it->second.lastFrame == frame_) {
      ++it;
      continue;
    }
    release_(it->second.texture);
    bytesHeld_ -= it->second.bytes;
    it = flat_.erase(it);
  }
}

// The solid picture, its size, and each picture on it with its place relative
// to the solid one: what the flattened picture is made of.
void QuadFlattener::makeKey(const std::vector<QueuedQuad>& quads, std::size_t base,
                            std::size_t end) {
  const QueuedQuad& solid = quads[base];
  key_.clear();
  key_.insert(key_.end(), {static_cast<std::int32_t>(solid.texture), solid.width, solid.height});
  for (std::size_t i = base + 1; i < end; ++i) {
    const QueuedQuad& on = quads[i];
    key_.insert(key_.end(), {static_cast<std::int32_t>(on.texture), on.x - solid.x, on.y - solid.y,
                             on.width, on.height});
  }
}

TextureId QuadFlattener::flatPicture(const std::vector<QueuedQuad>& quads, std::size_t base,
                                     std::size_t end) {
  makeKey(quads, base, end);
  const auto found = flat_.find(key_);
  if (found != flat_.end()) {
    found->second.lastFrame = frame_;
    return found->second.texture;
  }
  const QueuedQuad& solid = quads[base];
  const std::size_t bytes = static_cast<std::size_t>(solid.width) * solid.height * kBytesPerPixel;
  if (!makeRoom(bytes)) return 0;
  compose(quads, base, end);
  const TextureId texture = upload_(solid.width, solid.height, composed_.data());
  if (texture == 0) return 0;
  flat_.emplace(key_, Flat{texture, bytes, frame_});
  bytesHeld_ += bytes;
  return texture;
}

// Releases the least recently drawn flattened pictures, never one drawn in
// this frame, until bytes more fit in the budget.
bool QuadFlattener::makeRoom(std::size_t bytes) {
  if (bytes > kBudgetBytes) return false;
  while (bytesHeld_ + bytes > kBudgetBytes) {
    auto oldest = flat_.end();
    for (auto it = flat_.begin(); it != flat_.end(); ++it) {
      if (oldest == flat_.end() || it->second.lastFrame < oldest->second.lastFrame) oldest = it;
    }
    if (oldest == flat_.end() || oldest->second.lastFrame == frame_) return false;
    release_(oldest->second.texture);
    bytesHeld_ -= oldest->second.bytes;
    flat_.erase(oldest);
  }
  return true;
}

// The solid picture stretched over the whole, then each picture on it blended
// in drawing order, each pixel taking the texel under its centre.
void QuadFlattener::compose(const std::vector<QueuedQuad>& quads, std::size_t base,
                            std::size_t end) {
  const QueuedQuad& solid = quads[base];
  const std::size_t width = static_cast<std::size_t>(solid.width);
  const std::size_t height = static_cast<std::size_t>(solid.height);
  composed_.resize(width * height * kBytesPerPixel);
  auto pixel = [&](std::size_t column, std::size_t rowFromTop) {
    return &composed_[((height - 1 - rowFromTop) * width + column) * kBytesPerPixel];
  };
  for (std::size_t i = base; i < end; ++i) {
    const QueuedQuad& quad = quads[i];
    const Kept& picture = *kept(quad.texture);
    const std::size_t stretchX = static_cast<std::size_t>(quad.width / picture.width);
    const std::size_t stretchY = static_cast<std::size_t>(quad.height / picture.height);
    const std::size_t left = static_cast<std::size_t>(quad.x - solid.x);
    const std::size_t top = static_cast<std::size_t>(quad.y - solid.y);
    for (std::size_t y = 0; y < static_cast<std::size_t>(quad.height); ++y) {
      const std::size_t uploadRow = static_cast<std::size_t>(picture.height) - 1 - y / stretchY;
      const std::uint8_t* row =
          &picture.bgra[uploadRow * static_cast<std::size_t>(picture.width) * kBytesPerPixel];
      for (std::size_t x = 0; x < static_cast<std::size_t>(quad.width); ++x) {
        const std::uint8_t* texel = row + (x / stretchX) * kBytesPerPixel;
        std::uint8_t* destination = pixel(left + x, top + y);
        if (i == base) {
          std::copy(texel, texel + kBytesPerPixel, destination);
        } else {
          blendOver(texel, destination);
        }
      }
    }
  }
}
