#pragma once
// A throw-away working directory for tests of objects that load their pictures
// from "images/..." relative to the working directory. The test writes exactly
// the pictures it wants, at sizes it chooses, so that each texture can be told
// apart by its size and its id (the recorder hands out ids in load order).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "DrawRecorder.h"

namespace uitest {

class TgaScratchDir {
 public:
  // Makes a fresh directory with an empty "images" folder and enters it.
  TgaScratchDir();
  // Returns to the previous working directory and deletes the scratch one.
  ~TgaScratchDir();
  TgaScratchDir(const TgaScratchDir&) = delete;
  TgaScratchDir& operator=(const TgaScratchDir&) = delete;

  // Writes an uncompressed 32-bit true-colour TGA of width x height pixels at
  // path, relative to the scratch directory.
  void writeTga(const std::string& path, std::uint16_t width, std::uint16_t height) const;

 private:
  std::filesystem::path previous_;
  std::filesystem::path dir_;
};

// One line per call, so that a failed comparison shows which rectangle differs.
std::string describe(const std::vector<DrawCall>& calls);

}  // namespace uitest
