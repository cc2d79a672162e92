#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../objects/FakeTextures.h"
#include "DrawRecorder.h"
#include "ui/ChallengeStrip.h"

namespace {

// The name's tiles as drawn: x of each and its texture.
std::vector<std::pair<std::int32_t, TextureId>> nameTiles() {
  std::vector<std::pair<std::int32_t, TextureId>> out;
  for (const DrawCall& call : drawRecord().calls) {
    EXPECT_EQ(call.y, ChallengeStrip::kTileY);
    EXPECT_EQ(call.w, ChallengeStrip::kTileWidth);
    EXPECT_EQ(call.h, ChallengeStrip::kTileHeight);
    out.emplace_back(call.x, call.texture);
  }
  return out;
}

}  // namespace

TEST(ChallengeStripTest, WithoutAChallengeNothingIsDrawn) {
  drawRecord().reset();
  ChallengeStrip strip("", false, fakeTextureTable());
  strip.draw();
  EXPECT_TRUE(drawRecord().calls.empty());
}

// The name as a class typed it: small letters drawn as capitals, a space as
// the space tile, a character with no tile as "?".
TEST(ChallengeStripTest, TheNameIsDrawnInSmallTilesAfterTheCardsLabel) {
  struct Case {
    bool besideBadge;
    std::int32_t firstX;
  } cases[] = {{false, ChallengeStrip::kWideNameX}, {true, ChallengeStrip::kNarrowNameX}};
  for (const Case& c : cases) {
    drawRecord().reset();
    ChallengeStrip strip("5b k\xE2\x98\x83", c.besideBadge, fakeTextureTable());
    strip.draw();
    const std::int32_t x = c.firstX, step = ChallengeStrip::kTileStep;
    EXPECT_EQ(nameTiles(), (std::vector<std::pair<std::int32_t, TextureId>>{{x, 305},
                                                                            {x + step, 202},
                                                                            {x + 2 * step, 400},
                                                                            {x + 3 * step, 211},
                                                                            {x + 4 * step, 408}}))
        << c.besideBadge;
  }
}

// A name longer than the card is cut, and says so with "..", never drawn
// past the card's end.
TEST(ChallengeStripTest, ALongNameIsCutWithinTheCard) {
  for (bool besideBadge : {false, true}) {
    drawRecord().reset();
    ChallengeStrip strip(std::string(64, 'A'), besideBadge, fakeTextureTable());
    strip.draw();
    const auto tiles = nameTiles();
    ASSERT_GE(tiles.size(), 5u);
    EXPECT_LE(tiles.back().first + ChallengeStrip::kTileWidth, ChallengeStrip::kNameRight + 1);
    EXPECT_EQ(tiles.back().second, 409u) << "ends with a period";
    EXPECT_EQ(tiles[tiles.size() - 2].second, 409u);
    EXPECT_EQ(tiles.front().second, 201u);
  }
}
