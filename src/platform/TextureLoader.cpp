// Reading a TGA file into an uploaded texture, with the game's messages for pictures that fail.
#include "platform/TextureLoader.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <new>
#include <vector>

#include "platform/TgaDecoder.h"

namespace {

// The whole file, read to its end: the pictures are small and decoding from
// memory keeps the decoder free of I/O. Reading by chunks rather than by the
// size that seeking reports, because a folder opens fine and then claims an
// absurd size; it fails on the first read instead, and counts as unreadable.
bool readWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  constexpr std::size_t kChunkBytes = 64 * 1024;
  // A regular file's size, where it is believable, saves growing the buffer
  // chunk by chunk, each time into fresh memory for a large picture.
  constexpr std::uintmax_t kMaxReservedBytes = 64u << 20;
  std::error_code error;
  if (std::filesystem::is_regular_file(path, error)) {
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size < kMaxReservedBytes) {
      bytes.reserve(static_cast<std::size_t>(size) + kChunkBytes);
    }
  }
  std::size_t used = 0;
  while (in) {
    bytes.resize(used + kChunkBytes);
    in.read(reinterpret_cast<char*>(bytes.data() + used), kChunkBytes);
    used += static_cast<std::size_t>(in.gcount());
  }
  bytes.resize(used);
  return !in.bad();
}

void reportOutOfMemory(const std::string& path) {
  std::fprintf(stderr, "File: %s -- Not enough memory for the image.\n", path.c_str());
}

}  // namespace

TextureId loadTgaTexture(const std::string& path, std::int32_t* outWidth, std::int32_t* outHeight) {
  std::vector<std::uint8_t> bytes;
  bool readable = false;
  try {
    readable = readWholeFile(path, bytes);
  } catch (const std::bad_alloc&) {
    reportOutOfMemory(path);
    return 0;
  }
  if (!readable) {
    std::fprintf(stderr, "File: %s -- Could not open for reading.\n", path.c_str());
    return 0;
  }
  TgaImage image;
  switch (decodeTga(bytes.data(), bytes.size(), image)) {
    case TgaStatus::ok:
      break;
    case TgaStatus::unsupportedType:
      std::fprintf(stderr, "File: %s -- Unsupported TGA type: %u\n", path.c_str(),
                   static_cast<unsigned>(image.imageType));
      return 0;
    case TgaStatus::tooLarge:
      std::fprintf(stderr, "File: %s -- Image too large: over %u pixels on a side.\n", path.c_str(),
                   static_cast<unsigned>(kMaxTgaSide));
      return 0;
    case TgaStatus::outOfMemory:
      reportOutOfMemory(path);
      return 0;
  }
  const TextureId texture = uploadTexture(image.width, image.height, image.bgra.data());
  if (outWidth) *outWidth = image.width;
  if (outHeight) *outHeight = image.height;
  return texture;
}
