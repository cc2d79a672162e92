// Reading a TGA file into an uploaded texture, with the game's messages for pictures that fail.
#include "platform/TextureLoader.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <new>
#include <vector>

#include "platform/TgaDecoder.h"

namespace {

constexpr std::size_t kWholeFile = std::numeric_limits<std::size_t>::max();

// The file's bytes, to its end or to limit: the pictures are small and
// decoding from memory keeps the decoder free of I/O. Reading by chunks rather
// than by the size that seeking reports, because a folder opens fine and then
// claims an absurd size; it fails on the first read instead, and counts as
// unreadable.
bool readFileBytes(const std::string& path, std::vector<std::uint8_t>& bytes,
                   std::size_t limit = kWholeFile) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  constexpr std::size_t kChunkBytes = 64 * 1024;
  // A regular file's size, where it is believable, saves growing the buffer
  // chunk by chunk, each time into fresh memory for a large picture.
  constexpr std::uintmax_t kMaxReservedBytes = 64u << 20;
  std::error_code error;
  if (limit == kWholeFile && std::filesystem::is_regular_file(path, error)) {
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size < kMaxReservedBytes) {
      bytes.reserve(static_cast<std::size_t>(size) + kChunkBytes);
    }
  }
  std::size_t used = 0;
  while (in && used < limit) {
    const std::size_t chunk = std::min(kChunkBytes, limit - used);
    bytes.resize(used + chunk);
    in.read(reinterpret_cast<char*>(bytes.data() + used), static_cast<std::streamsize>(chunk));
    used += static_cast<std::size_t>(in.gcount());
  }
  bytes.resize(used);
  return !in.bad();
}

void reportOutOfMemory(const std::string& path) {
  std::fprintf(stderr, "File: %s -- Not enough memory for the image.\n", path.c_str());
}

void reportUnreadable(const std::string& path) {
  std::fprintf(stderr, "File: %s -- Could not open for reading.\n", path.c_str());
}

// Says what is wrong with a picture whose header or pixels cannot be used;
// false when status is ok.
bool reportFault(const std::string& path, TgaStatus status, const TgaImage& image) {
  switch (status) {
    case TgaStatus::ok:
      return false;
    case TgaStatus::unsupportedType:
      std::fprintf(stderr, "File: %s -- Unsupported TGA type: %u\n", path.c_str(),
                   static_cast<unsigned>(image.imageType));
      return true;
    case TgaStatus::tooLarge:
      std::fprintf(stderr, "File: %s -- Image too large: over %u pixels on a side.\n", path.c_str(),
                   static_cast<unsigned>(kMaxTgaSide));
      return true;
    case TgaStatus::outOfMemory:
      reportOutOfMemory(path);
      return true;
  }
  return true;
}

// The whole picture, decoded; false, with its message, when it cannot be used.
bool readPicture(const std::string& path, TgaImage& image) {
  std::vector<std::uint8_t> bytes;
  bool readable = false;
  try {
    readable = readFileBytes(path, bytes);
  } catch (const std::bad_alloc&) {
    reportOutOfMemory(path);
    return false;
  }
  if (!readable) {
    reportUnreadable(path);
    return false;
  }
  return !reportFault(path, decodeTga(bytes.data(), bytes.size(), image), image);
}

bool readLater = false;  // see readPicturesWhenFirstDrawn
std::string languageFolder;  // see readPicturesInLanguage
constexpr const char* kPictureFolder = "images/";

// A picture read after its name was handed out. One that fails then has had
// its message and draws as plain white, as a picture that failed at once does.
void fillFromFile(TextureId texture, const std::string& path) {
  TgaImage image;
  if (readPicture(path, image)) {
    fillTexture(texture, image.width, image.height, image.bgra.data());
    return;
  }
  constexpr std::uint8_t kWhite[kBytesPerPixel] = {kOpaqueAlpha, kOpaqueAlpha, kOpaqueAlpha,
                                                   kOpaqueAlpha};
  fillTexture(texture, 1, 1, kWhite);
}

TextureId reserveUnread(const std::string& path) {
  return reserveTexture([path](TextureId reservedName) { fillFromFile(reservedName, path); });
}

// Only the header now: what the caller needs (the size, and whether the file
// can be used at all) is there; the pixels are read when first drawn.
TextureId reserveMeasured(const std::string& path, std::int32_t* outWidth,
                          std::int32_t* outHeight) {
  std::vector<std::uint8_t> header;
  if (!readFileBytes(path, header, kTgaHeaderBytes)) {
    reportUnreadable(path);
    return 0;
  }
  TgaImage image;
  if (reportFault(path, readTgaHeader(header.data(), header.size(), image), image)) return 0;
  const TextureId texture = reserveUnread(path);
  if (outWidth) *outWidth = image.width;
  if (outHeight) *outHeight = image.height;
  return texture;
}

}  // namespace

void readPicturesWhenFirstDrawn(bool on) {
  readLater = on;
}

void readPicturesInLanguage(const std::string& folder) {
  languageFolder = folder;
}

std::string localisedPicturePath(const std::string& path) {
  const std::string folder = kPictureFolder;
  if (languageFolder.empty() || path.compare(0, folder.size(), folder) != 0) return path;
  const std::string translated = folder + languageFolder + "/" + path.substr(folder.size());
  std::error_code error;
  return std::filesystem::exists(translated, error) ? translated : path;
}

TextureId loadTgaTexture(const std::string& named, std::int32_t* outWidth,
                         std::int32_t* outHeight) {
  const std::string path = localisedPicturePath(named);
  if (readLater) {
    // Most pictures are loaded for their name alone: opening each of them
    // at start-up only to look at its header was most of a browser's
    // start-up reading, through its slow file layer.
    if (!outWidth && !outHeight) return reserveUnread(path);
    return reserveMeasured(path, outWidth, outHeight);
  }
  TgaImage image;
  if (!readPicture(path, image)) return 0;
  const TextureId texture = uploadTexture(image.width, image.height, image.bgra.data());
  if (outWidth) *outWidth = image.width;
  if (outHeight) *outHeight = image.height;
  return texture;
}

TextureId loadOptionalTgaTexture(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return 0;
  return loadTgaTexture(path, nullptr, nullptr);
}
