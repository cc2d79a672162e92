/*
 * Gives a test its own temporary working directory, writes single-colour TGA pictures into it and
 * turns recorded draw calls into text. The working directory is shared by the whole process, so
 * objects whose lifetimes overlap must be destroyed in reverse order of creation.
 */
#include "TgaScratchDir.h"

#include <stdlib.h>

#include <array>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace uitest {

TgaScratchDir::TgaScratchDir() : previous_(std::filesystem::current_path()) {
  // mkdtemp replaces the X characters in place, so the pattern must be a writable string and holds
  // the real path afterwards.
  std::string pattern = (std::filesystem::temp_directory_path() / "vortle-ui-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  dir_ = pattern;
  std::filesystem::create_directory(dir_ / "images");
  std::filesystem::current_path(dir_);
}

TgaScratchDir::~TgaScratchDir() {
  std::error_code ignored;
  // Leave the directory before deleting it; the error_code overloads report failure without
  // throwing from the destructor.
  std::filesystem::current_path(previous_, ignored);
  std::filesystem::remove_all(dir_, ignored);
}

void TgaScratchDir::writeTga(const std::string& path, std::uint16_t width,
                             std::uint16_t height) const {
  std::array<unsigned char, 18> header{};
  header[2] = 2;  // uncompressed true colour
  // Sizes are stored low byte first: width 300 (0x012c) becomes 0x2c, 0x01.
  header[12] = static_cast<unsigned char>(width & 0xff);
  header[13] = static_cast<unsigned char>(width >> 8);
  header[14] = static_cast<unsigned char>(height & 0xff);
  header[15] = static_cast<unsigned char>(height >> 8);
  header[16] = 32;  // blue, green, red, alpha
  header[17] = 8;   // eight alpha bits, bottom-left origin
  std::ofstream out(dir_ / path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(header.data()), header.size());
  const std::array<char, 4> pixel{0x10, 0x20, 0x30, static_cast<char>(0xff)};
  for (int i = 0; i < width * height; ++i) out.write(pixel.data(), pixel.size());
  // Stream errors persist, so this one check also catches a failed open, such as a missing
  // subfolder.
  if (!out) throw std::runtime_error("could not write " + path);
}

std::string describe(const std::vector<DrawCall>& calls) {
  std::ostringstream text;
  for (const DrawCall& c : calls) {
    text << "texture " << c.texture << " at (" << c.x << ", " << c.y << ") " << c.w << " x " << c.h
         << "\n";
  }
  return text.str();
}

}  // namespace uitest
