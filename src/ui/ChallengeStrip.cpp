// Drawing the challenge's name in small tiles on its card in the pace strip.
#include "ui/ChallengeStrip.h"

#include "base/GameFiles.h"
#include "base/GlyphSet.h"
#include "base/Utf8.h"
#include "platform/TextureLoader.h"

namespace {

// Makes one table key per character, since the step is a whole character and not a byte. With room
// 11, a 12-character name keeps its first 9 tiles and gains two dots, 11 in all.
std::vector<std::string> tilesOf(const std::string& name, std::size_t room) {
  std::vector<std::string> out;
  for (std::size_t at = 0; at < name.size(); at += characterLength(name, at)) {
    const std::string capital = capitalOf(characterAt(name, at));
    out.push_back(hasTile(capital) ? glyphKey(capital) : "?");
  }
  // Below 2, room - 2 would wrap around, as the type is unsigned.
  if (out.size() > room && room >= 2) {
    out.resize(room - 2);
    out.insert(out.end(), {".", "."});
  }
  return out;
}

}  // namespace

ChallengeStrip::ChallengeStrip(const std::string& name, bool besideBadge, const TextureTable& table)
    : besideBadge(besideBadge), textures(table) {
  // Leaves shown empty and card 0, so draw() stops at its first test.
  if (name.empty()) return;
  const std::int32_t nameX = besideBadge ? kNarrowNameX : kWideNameX;
  // Whole tiles only: (772 - 668) / 9 gives 11 beside a badge, (772 - 600) / 9 gives 19 without
  // one.
  shown = tilesOf(name, static_cast<std::size_t>((kNameRight - nameX) / kTileStep));
  const GameFileId picture =
      besideBadge ? GameFileId::challengeNarrowCard : GameFileId::challengeWideCard;
  card = loadOptionalTgaTexture(gameFilePath(picture));
}

void ChallengeStrip::draw() {
  if (shown.empty()) return;
  // Without the picture the tiles are still drawn, at the same places.
  if (card != 0) {
    drawTexturedRect(card, besideBadge ? kNarrowX : kX, kY, besideBadge ? kNarrowWidth : kWideWidth,
                     kHeight);
  }
  std::int32_t x = besideBadge ? kNarrowNameX : kWideNameX;
  for (const std::string& key : shown) {
    drawTexturedRect(lookup(textures, key), x, kTileY, kTileWidth, kTileHeight);
    x += kTileStep;
  }
}
