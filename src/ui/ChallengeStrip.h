#pragma once
// The challenge's name in the strip of the pace badge, while a --seed game is
// played, so a class can see at a glance that everyone plays the same game.
// With the normal pace, which has no badge, the wide card fills the strip and
// says what the name is; beside a badge, the narrow card covers the badge's
// note and the pace's name stays in view.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/TextureTable.h"

class ChallengeStrip {
 public:
  static constexpr std::int32_t kX = 520;  // the pace badge's strip (520, 501, 260 x 18)
  static constexpr std::int32_t kY = 501;
  static constexpr std::int32_t kWideWidth = 260;
  static constexpr std::int32_t kNarrowX = 650;  // over the badge's note
  static constexpr std::int32_t kNarrowWidth = 130;
  static constexpr std::int32_t kHeight = 18;
  static constexpr std::int32_t kWideNameX = 600;    // after the wide card's label
  static constexpr std::int32_t kNarrowNameX = 668;  // after the narrow card's flag
  static constexpr std::int32_t kNameRight = 772;    // the cards' right end, less a margin
  // The name's letter tiles, shrunk from 23 x 25 to fit the strip.
  static constexpr std::int32_t kTileStep = 9;
  static constexpr std::int32_t kTileWidth = 10;
  static constexpr std::int32_t kTileHeight = 11;
  static constexpr std::int32_t kTileY = 505;

  // No name: nothing is drawn. besideBadge: a pace badge is in the strip.
  ChallengeStrip(const std::string& name, bool besideBadge, const TextureTable& table);
  void draw();

  // The characters shown, each a key of the texture table: capitals for
  // small letters, "?" for a character with no tile, and the end cut to
  // ".." when the name is longer than the card holds.
  std::vector<std::string> shown;
  bool besideBadge = false;
  TextureId card = 0;  // 0 in a folder made before the challenge's cards
  TextureTable textures;
};
