#pragma once
// Draws a solid picture with smaller pictures on top of it, such as a falling
// word's block with its letter tiles, once into a picture of its own, and from
// then on as that one picture for as long as the same group is drawn again.
// A software rasterizer then fills each word's pixels once a frame instead of
// once for the block and again for every letter. Plain C++: the OpenGL backend
// gives it the small pictures as they are uploaded and a way to upload and
// release the flattened ones.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/gl/SheetSpace.h"
#include "platform/gl/VisibleQuads.h"

// a * b / 255 for bytes as an 8-bit colour buffer blends: a geometric series
// with one rounding, which rounds 24 of the 65,536 products down where exact
// rounding would go up.
std::uint8_t multiplyBytes(std::uint8_t a, std::uint8_t b);

// Blends a (blue, green, red, alpha) texel over an opaque destination pixel by
// the texel's alpha, as the window does: the destination stays opaque.
void blendOver(const std::uint8_t* texel, std::uint8_t* destination);

class QuadFlattener {
 public:
  // Uploads width x height pixels (blue, green, red, alpha; rows bottom first)
  // as a picture that draws at its own size, and returns its texture.
  using Upload = std::function<TextureId(std::int32_t, std::int32_t, const std::uint8_t*)>;
  // Gives back a texture that Upload returned.
  using Release = std::function<void(TextureId)>;

  QuadFlattener(Upload upload, Release release);

  // Pictures of at most kMaxSide on a side, and no taller than the largest
  // group, are kept so that groups made of them can be flattened; others
  // (an explosion's pictures, say) can never be part of one and are ignored.
  // The coverage is the picture's, as measured at upload: it tells whether
  // the picture is opaque all over.
  static constexpr std::int32_t kMaxSide = 64;
  void keepPicture(TextureId texture, const PictureCoverage& coverage, const std::uint8_t* bgra);

  // Replaces each group in a frame's quads by one quad of its flattened
  // picture. A group is a kept, fully opaque picture followed by one or more
  // kept pictures drawn wholly inside it, each drawn at its own size or
  // stretched by a whole factor. Pixels drawn come out the same.
  void flatten(std::vector<QueuedQuad>& quads);
  // The largest group flattened (a word of 44 letters); larger ones are drawn
  // as they stand. A sheet of flattened pictures takes any picture this size.
  static constexpr std::int32_t kMaxWidth = SheetSpace::kWidth;
  static constexpr std::int32_t kMaxHeight = SheetSpace::kShelfHeight;

  // Flattened pictures are kept while they are drawn, and released after the
  // first frame that does not draw them. Within a frame, the least recently
  // drawn are released when a new one would take the total over this many
  // bytes; past that, groups are drawn as they stand.
  static constexpr std::size_t kBudgetBytes = 4u << 20;
  std::size_t bytesHeld() const { return bytesHeld_; }

 private:
  struct Kept {
    std::int32_t width = 0, height = 0;
    bool opaque = false;
    std::vector<std::uint8_t> bgra;  // rows bottom first, as uploaded
  };
  struct Flat {
    TextureId texture = 0;
    std::size_t bytes = 0;
    std::uint64_t lastFrame = 0;
  };
  struct KeyHash {
    std::size_t operator()(const std::vector<std::int32_t>& key) const;
  };

  const Kept* kept(TextureId texture) const;
  std::size_t groupEnd(const std::vector<QueuedQuad>& quads, std::size_t base) const;
  void makeKey(const std::vector<QueuedQuad>& quads, std::size_t base, std::size_t end);
  TextureId flatPicture(const std::vector<QueuedQuad>& quads, std::size_t base, std::size_t end);
  bool makeRoom(std::size_t bytes);
  void releaseUndrawn();
  void compose(const std::vector<QueuedQuad>& quads, std::size_t base, std::size_t end);

  Upload upload_;
  Release release_;
  std::vector<Kept> kept_;  // by texture name
  std::unordered_map<std::vector<std::int32_t>, Flat, KeyHash> flat_;
  std::size_t bytesHeld_ = 0;
  std::uint64_t frame_ = 0;
  std::vector<std::int32_t> key_;       // the group being looked up
  std::vector<std::uint8_t> composed_;  // the group being flattened
};
