/*
 * Builds throwaway directories and the tiny image, sound and text files that tests load from them.
 * Both binary writers assemble the whole file in a string and hand it to writeText, which makes
 * the parent folders and throws when the write fails. ScratchDir moves the working directory of
 * the whole process, so nested ones must end in reverse order for each to step back correctly.
 */
#include "ScratchFiles.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

void writeTga(const fs::path& path, int width, int height, std::uint8_t b, std::uint8_t g,
              std::uint8_t r, std::uint8_t a) {
  std::string bytes(18, '\0');
  bytes[2] = 2;
  bytes[12] = static_cast<char>(width & 0xFF);
  bytes[13] = static_cast<char>(width >> 8);
  bytes[14] = static_cast<char>(height & 0xFF);
  bytes[15] = static_cast<char>(height >> 8);
  bytes[16] = 32;
  bytes[17] = 8;
  for (int i = 0; i < width * height; ++i) {
    bytes += static_cast<char>(b);
    bytes += static_cast<char>(g);
    bytes += static_cast<char>(r);
    bytes += static_cast<char>(a);
  }
  writeText(path, bytes);
}

void writeWav(const fs::path& path) {
  const std::uint32_t samples = 64;
  const std::uint32_t dataBytes = samples * 2;
  std::string b;
  auto u32 = [&b](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  auto u16 = [&b](std::uint16_t v) {
    b += static_cast<char>(v & 0xFF);
    b += static_cast<char>(v >> 8);
  };
  b += "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 36 + 128 = 164 for a file of 172 bytes.
  u32(36 + dataBytes);
  b += "WAVEfmt ";
  u32(16);
  u16(1);      // PCM
  u16(1);      // mono
  u32(44100);  // rate
  u32(44100 * 2);
  u16(2);
  u16(16);
  b += "data";
  u32(dataBytes);
  b.append(dataBytes, '\0');
  writeText(path, b);
}

void writeText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path().empty() ? "." : path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// A file that cannot be opened reads as an empty string, not as an error.
std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

ScratchDir::ScratchDir(const std::string& tag) : previous_(fs::current_path()) {
  std::string pattern = (fs::temp_directory_path() / ("vortle-" + tag + "-XXXXXX")).string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
  path = pattern;
  fs::current_path(path);
}

ScratchDir::~ScratchDir() {
  // The error_code overloads keep the destructor from throwing, and the directory is left before
  // it is removed.
  std::error_code error;
  fs::current_path(previous_, error);
  fs::remove_all(path, error);
}
