#include "platform/TextureLoader.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/TgaDecoder.h"

namespace {

// The whole file in one read: the pictures are small and decoding from memory
// keeps the decoder free of I/O.
bool readWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 0) return false;  // not seekable, e.g. a folder
  in.seekg(0, std::ios::beg);
  bytes.resize(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), size);
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return true;
}

}  // namespace

TextureId loadTgaTexture(const std::string& path, std::int32_t* outWidth,
                         std::int32_t* outHeight) {
  std::vector<std::uint8_t> bytes;
  if (!readWholeFile(path, bytes)) {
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
      std::fprintf(stderr, "File: %s -- Image too large: over %u pixels on a side.\n",
                   path.c_str(), static_cast<unsigned>(kMaxTgaSide));
      return 0;
    case TgaStatus::outOfMemory:
      std::fprintf(stderr, "File: %s -- Not enough memory for the image.\n", path.c_str());
      return 0;
  }
  const TextureId texture = uploadTexture(image.width, image.height, image.bgra.data());
  if (outWidth) *outWidth = image.width;
  if (outHeight) *outHeight = image.height;
  return texture;
}
