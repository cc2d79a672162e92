// Any bytes as a TGA file: the decoder must never read outside the input or
// its buffer, and what it reports must agree with what it produced.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/TgaDecoder.h"

namespace {

// Header sides above this many pixels are left to the unit tests: the code
// paths are the same, only the loops are longer, and a 1 GiB picture per input
// would slow the search to a crawl.
constexpr std::uint64_t kMaxFuzzedPixels = 1u << 20;

std::uint32_t le16(const std::uint8_t* data, std::size_t size, std::size_t at) {
  const std::uint32_t lo = at < size ? data[at] : 0;
  const std::uint32_t hi = at + 1 < size ? data[at + 1] : 0;
  return lo | hi << 8;
}

void check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::uint64_t width = le16(data, size, 12);
  const std::uint64_t height = le16(data, size, 14);
  if (width <= kMaxTgaSide && height <= kMaxTgaSide && width * height > kMaxFuzzedPixels) return 0;

  TgaImage image;
  const TgaStatus status = decodeTga(data, size, image);
  const std::uint8_t type = size > 2 ? data[2] : 0;
  check(image.imageType == type);
  switch (status) {
    case TgaStatus::ok:
      check(type == 2 || type == 3);
      check(static_cast<std::uint64_t>(image.width) == width);
      check(static_cast<std::uint64_t>(image.height) == height);
      check(image.bgra.size() == width * height * 4);
      break;
    case TgaStatus::unsupportedType:
      check(type != 2 && type != 3);
      check(image.bgra.empty());
      break;
    case TgaStatus::tooLarge:
      check(width > kMaxTgaSide || height > kMaxTgaSide);
      check(image.bgra.capacity() == 0);
      break;
    case TgaStatus::outOfMemory:
      break;
  }
  return 0;
}
