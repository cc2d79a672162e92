#pragma once
// Scratch folders and the small files tests write into them.
#include <cstdint>
#include <filesystem>
#include <string>

// Writes a w x h 32-bit bottom-left TGA whose pixels are all (b, g, r, a).
void writeTga(const std::filesystem::path& path, int width, int height, std::uint8_t b = 0,
              std::uint8_t g = 0, std::uint8_t r = 0, std::uint8_t a = 255);
// Writes a short valid 16-bit mono PCM WAV.
void writeWav(const std::filesystem::path& path);
// Writes text exactly, creating the folders on the way.
void writeText(const std::filesystem::path& path, const std::string& text);
std::string readText(const std::filesystem::path& path);

// A fresh folder that is the working directory while it lives; the game and
// its objects load everything by relative path.
class ScratchDir {
 public:
  explicit ScratchDir(const std::string& tag);
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  std::filesystem::path path;

 private:
  std::filesystem::path previous_;
};
