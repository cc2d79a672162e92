// TGA decoding from memory: header checks, then raw or run-length pixels into BGRA rows.
#include "platform/TgaDecoder.h"

#include <algorithm>
#include <new>

namespace {

constexpr std::uint8_t kTrueColour = 2;
constexpr std::uint8_t kGrey = 3;
constexpr std::uint8_t kOriginTopBit = 0x20;
constexpr std::uint8_t kOriginRightBit = 0x10;
constexpr std::uint8_t kAlphaBitsMask = 0x0F;
// Pixel bytes past the end of a short file read as this, so a cut-off picture
// still gets the size its header states.
constexpr std::uint8_t kMissingByte = 0xFF;

// Reads the file's bytes by position; anything past the end is "missing".
class ByteReader {
 public:
  ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint8_t at(std::size_t i, std::uint8_t missing) const {
    return i < size_ ? data_[i] : missing;
  }
  std::uint16_t le16(std::size_t i) const {
    return static_cast<std::uint16_t>(at(i, 0) | at(i + 1, 0) << 8);
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
};

// How many file bytes one pixel takes, and how they become B, G, R, A.
enum class PixelLayout { bgra32, bgr24, rgb555, grey8, greyAlpha16 };

PixelLayout layoutFor(std::uint8_t type, std::uint8_t depth) {
  if (depth == 32) return PixelLayout::bgra32;
  if (type == kGrey && depth == 8) return PixelLayout::grey8;
  if (type == kGrey && depth == 16) return PixelLayout::greyAlpha16;
  if (type == kTrueColour && (depth == 16 || depth == 15)) return PixelLayout::rgb555;
  return PixelLayout::bgr24;
}

std::size_t bytesPerPixel(PixelLayout layout) {
  switch (layout) {
    case PixelLayout::bgra32:
      return 4;
    case PixelLayout::bgr24:
      return 3;
    case PixelLayout::rgb555:
    case PixelLayout::greyAlpha16:
      return 2;
    case PixelLayout::grey8:
      return 1;
  }
  return 3;
}

std::uint8_t expand5(unsigned v) {
  return static_cast<std::uint8_t>((v << 3) | (v >> 2));
}

void decodePixel(const ByteReader& in, std::size_t at, PixelLayout layout, bool alphaBit,
                 std::uint8_t* out) {
  switch (layout) {
    case PixelLayout::bgra32:
      for (int i = 0; i < 4; ++i) out[i] = in.at(at + i, kMissingByte);
      return;
    case PixelLayout::bgr24:
      for (int i = 0; i < 3; ++i) out[i] = in.at(at + i, kMissingByte);
      out[3] = 0xFF;
      return;
    case PixelLayout::rgb555: {
      const unsigned v = in.at(at, kMissingByte) | in.at(at + 1, kMissingByte) << 8;
      out[0] = expand5(v & 0x1F);
      out[1] = expand5((v >> 5) & 0x1F);
      out[2] = expand5((v >> 10) & 0x1F);
      out[3] = alphaBit ? ((v & 0x8000) ? 0xFF : 0x00) : 0xFF;
      return;
    }
    case PixelLayout::grey8: {
      const std::uint8_t g = in.at(at, kMissingByte);
      out[0] = out[1] = out[2] = g;
      out[3] = 0xFF;
      return;
    }
    case PixelLayout::greyAlpha16: {
      const std::uint8_t g = in.at(at, kMissingByte);
      out[0] = out[1] = out[2] = g;
      out[3] = in.at(at + 1, kMissingByte);
      return;
    }
  }
}

// Bytes between the header and the pixels: the image ID, then any colour map.
std::size_t pixelDataOffset(const ByteReader& in) {
  std::size_t offset = kTgaHeaderBytes + in.at(0, 0);
  if (in.at(1, 0) == 1) {
    const std::size_t entries = in.le16(5);
    const std::size_t entryBytes = (in.at(7, 0) + 7u) / 8u;
    offset += entries * entryBytes;
  }
  return offset;
}

// The common case, taken a row at a time: 24- or 32-bit pixels stored left to
// right, every byte of them in the file. The general loop below gives the same
// result one checked byte at a time, which took most of start-up's decoding.
bool copyWholeRows(const std::uint8_t* data, std::size_t size, std::size_t at, PixelLayout layout,
                   bool topFirst, bool rightFirst, TgaImage& out) {
  if (rightFirst || (layout != PixelLayout::bgra32 && layout != PixelLayout::bgr24)) return false;
  const std::size_t width = static_cast<std::size_t>(out.width);
  const std::size_t height = static_cast<std::size_t>(out.height);
  if (width == 0 || height == 0) return true;  // no pixels to copy
  const std::size_t rowBytes = width * bytesPerPixel(layout);
  if (at > size || (size - at) / rowBytes < height) return false;
  for (std::size_t row = 0; row < height; ++row) {
    const std::uint8_t* from = data + at + row * rowBytes;
    std::uint8_t* to = out.bgra.data() + (topFirst ? height - 1 - row : row) * width * 4;
    if (layout == PixelLayout::bgra32) {
      std::copy(from, from + rowBytes, to);
      continue;
    }
    for (std::size_t col = 0; col < width; ++col, from += 3, to += 4) {
      to[0] = from[0];
      to[1] = from[1];
      to[2] = from[2];
      to[3] = 0xFF;
    }
  }
  return true;
}

}  // namespace

TgaStatus readTgaHeader(const std::uint8_t* data, std::size_t size, TgaImage& out) {
  const ByteReader in(data, size);
  out.imageType = in.at(2, 0);
  if (out.imageType != kTrueColour && out.imageType != kGrey) return TgaStatus::unsupportedType;
  const std::uint32_t width = in.le16(12);
  const std::uint32_t height = in.le16(14);
  if (width > kMaxTgaSide || height > kMaxTgaSide) return TgaStatus::tooLarge;
  out.width = static_cast<std::int32_t>(width);
  out.height = static_cast<std::int32_t>(height);
  return TgaStatus::ok;
}

TgaStatus decodeTga(const std::uint8_t* data, std::size_t size, TgaImage& out) {
  TgaImage header;
  const TgaStatus headerStatus = readTgaHeader(data, size, header);
  out.imageType = header.imageType;
  if (headerStatus != TgaStatus::ok) return headerStatus;

  const ByteReader in(data, size);
  const auto width = static_cast<std::uint32_t>(header.width);
  const auto height = static_cast<std::uint32_t>(header.height);
  const std::uint8_t depth = in.at(16, 0);
  const std::uint8_t descriptor = in.at(17, 0);
  const std::uint64_t pixelCount = std::uint64_t{width} * height;
  try {
    out.bgra.assign(pixelCount * 4, 0);
  } catch (const std::bad_alloc&) {
    return TgaStatus::outOfMemory;
  }
  out.width = header.width;
  out.height = header.height;

  const PixelLayout layout = layoutFor(out.imageType, depth);
  const std::size_t stride = bytesPerPixel(layout);
  const bool alphaBit = (descriptor & kAlphaBitsMask) != 0;
  // Textures take the bottom row first; files that store the top row first
  // (or right to left) are turned round here so every picture shows upright.
  const bool topFirst = (descriptor & kOriginTopBit) != 0;
  const bool rightFirst = (descriptor & kOriginRightBit) != 0;
  std::size_t at = pixelDataOffset(in);
  if (copyWholeRows(data, size, at, layout, topFirst, rightFirst, out)) return TgaStatus::ok;
  for (std::uint32_t row = 0; row < height; ++row) {
    const std::uint32_t destRow = topFirst ? height - 1 - row : row;
    for (std::uint32_t col = 0; col < width; ++col) {
      const std::uint32_t destCol = rightFirst ? width - 1 - col : col;
      std::uint8_t* px = &out.bgra[(std::uint64_t{destRow} * width + destCol) * 4];
      decodePixel(in, at, layout, alphaBit, px);
      at += stride;
    }
  }
  return TgaStatus::ok;
}
