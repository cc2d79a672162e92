#pragma once
// Room for flattened words on a few shared textures ("sheets"). Drawn from
// one sheet, a screen of words needs no texture change per word, which a
// software rasterizer pays for in time and in memory for every frame in
// flight; and memory follows what is on screen: a sheet is made when the
// others are full and given back once it holds nothing.
#include <array>
#include <cstdint>
#include <vector>

struct SheetPlace {
  std::int32_t sheet = -1;  // index of the sheet; -1 when there was no room
  std::int32_t x = 0, y = 0;
  std::int32_t width = 0, height = 0;
  bool valid() const { return sheet >= 0; }
};

class SheetSpace {
 public:
  // Sides that are not powers of two, like every other texture the game draws
  // from: llvmpipe compiles separate shaders for those that are.
  static constexpr std::int32_t kWidth = 1023;      // texels; the widest picture a sheet takes
  static constexpr std::int32_t kShelfHeight = 31;  // texels; the tallest picture a sheet takes
  static constexpr std::int32_t kShelves = 2;
  static constexpr std::int32_t kHeight = kShelfHeight * kShelves;

  // A place of width x height on a sheet: on the first shelf, of the first
  // sheet, with a gap wide enough; on a new sheet when there is none. Invalid
  // for a picture wider or taller than a sheet takes.
  SheetPlace take(std::int32_t width, std::int32_t height);
  // Frees a place that take returned. True when its sheet is now empty, which
  // is then forgotten: its index may be handed out again for a new sheet.
  bool giveBack(const SheetPlace& place);

 private:
  struct Span {
    std::int32_t x, width;
  };
  struct Sheet {
    std::int32_t pictures = 0;
    std::array<std::vector<Span>, kShelves> shelves;  // taken spans, by x
  };

  static bool placeOnShelf(std::vector<Span>& shelf, std::int32_t width, std::int32_t& x);

  std::vector<Sheet> sheets_;
};
