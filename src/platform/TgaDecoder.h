#pragma once
// Decodes the TGA subset the game reads, from bytes in memory. No OpenGL here,
// so every path can be tested from a byte string.
#include <cstddef>
#include <cstdint>
#include <vector>

enum class TgaStatus {
  ok,               // pixels hold width * height * 4 bytes
  unsupportedType,  // image type other than 2 (true colour) or 3 (grey)
  tooLarge,         // the header asks for more than kMaxTgaSide pixels on a side
  outOfMemory,      // the pixel buffer could not be allocated
};

// Larger than any picture the game draws and small enough that a hostile header
// cannot make us allocate gigabytes (16384 * 16384 * 4 = 1 GiB is the ceiling).
constexpr std::uint32_t kMaxTgaSide = 16384;

struct TgaImage {
  std::int32_t width = 0;          // pixels, from header bytes 12-13
  std::int32_t height = 0;         // pixels, from header bytes 14-15
  std::uint8_t imageType = 0;      // header byte 2, reported when unsupported
  std::vector<std::uint8_t> bgra;  // blue, green, red, alpha per pixel; bottom row first
};

// The bytes a header takes; what readTgaHeader needs to see.
constexpr std::size_t kTgaHeaderBytes = 18;

TgaStatus decodeTga(const std::uint8_t* data, std::size_t size, TgaImage& out);

// The header's checks and sizes alone, without the pixels: the same status
// decodeTga gives, except that it cannot run out of memory, and on ok the
// same width and height; out.bgra is left alone.
TgaStatus readTgaHeader(const std::uint8_t* data, std::size_t size, TgaImage& out);
