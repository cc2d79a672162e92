#pragma once
// The badge under the status picture that names the pace a game is played
// at. The normal pace has none, so its screen is the one it always was.
#include <cstdint>
#include <optional>

#include "base/GameFiles.h"
#include "platform/TextureLoader.h"

class PaceBadge {
 public:
  static constexpr std::int32_t kX = 520;  // under the status picture (520, 340, 260 x 160)
  static constexpr std::int32_t kY = 501;
  static constexpr std::int32_t kWidth = 260;
  static constexpr std::int32_t kHeight = 18;

  // The badge's picture, when there is one: a folder made before the paces
  // lacks it and plays without.
  explicit PaceBadge(std::optional<GameFileId> picture);
  void draw() const;

  TextureId texture = 0;  // 0: nothing is drawn
};
