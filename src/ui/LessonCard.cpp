// The lesson's card: the picture, then the numbers, tiles and bars on it.
#include "ui/LessonCard.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Over the play area, as the progress page; places below are the card's own pixels.
constexpr std::int32_t kCardX = 20;
constexpr std::int32_t kCardY = 20;
constexpr std::int32_t kCardSide = 480;

// Four columns of 110 from x 20: speed, accuracy, the new letter, the focus key.
constexpr std::int32_t kColumnLeft = 20;
constexpr std::int32_t kColumnWidth = 110;
constexpr std::int32_t kValueY = 80;
// Columns count from 0, so the new letter's starts at 20 + 2 * 110 = 240 on the card.
constexpr std::int32_t kNewLetterColumn = 2;
constexpr std::int32_t kFocusColumn = 3;
constexpr std::int32_t kLabelY = 61;
constexpr std::int32_t kLabelWidth = 110;
constexpr std::int32_t kLabelHeight = 16;

// The learned keys: nine slots of 44 x 40 a row, 50 apart, from (24, 148), rows 56 apart.
constexpr std::int32_t kSlotLeft = 24;
constexpr std::int32_t kSlotTop = 148;
constexpr std::int32_t kSlotStepX = 50;
constexpr std::int32_t kSlotStepY = 56;
constexpr std::int32_t kSlotsPerRow = 9;
constexpr std::int32_t kSlotWidth = 44;
constexpr std::int32_t kTileTop = 2;
constexpr std::int32_t kBarLeft = 2;
constexpr std::int32_t kBarTop = 31;
// A full bar leaves 2 pixels free at each side of its 44-pixel slot.
constexpr std::int32_t kBarWidth = 40;
constexpr std::int32_t kBarHeight = 5;

constexpr std::int32_t kTileWidth = 23;
constexpr std::int32_t kTileHeight = 25;
constexpr std::int32_t kDigitWidth = 14;
constexpr std::int32_t kDigitHeight = 20;

constexpr const char* kKeyBlock = "blue";
constexpr const char* kFocusBlock = "red";
constexpr const char* kNewBlock = "green";

// The bar's colour: met, then from these shares of the target down.
constexpr double kNearShare = 0.85;
constexpr double kHalfShare = 0.5;

// Gives the index into pictures.bars, so the order here must match that array's. met is tested
// first and closeness can't stand in for it: a key at 1.0 that is not met gets 1, one at 0.6 gets
// 2.
std::size_t barOf(const LessonKeyShown& key) {
  if (key.met) return 0;
  if (key.closeness >= kNearShare) return 1;
  return key.closeness >= kHalfShare ? 2 : 3;
}

}  // namespace

// The card goes down first because everything after it lies on top.
void LessonCard::draw() {
  if (!open) return;
  drawTexturedRect(pictures.card, kCardX, kCardY, kCardSide, kCardSide);
  drawNumber(view.wpm, kColumnLeft, kColumnWidth, kValueY);
  drawNumber(view.accuracy, kColumnLeft + kColumnWidth, kColumnWidth, kValueY);
  const std::int32_t tileOffset = (kColumnWidth - kTileWidth) / 2;
  // With no letter earned, the label is left out together with the tile.
  if (!view.newLetter.empty()) {
    const std::int32_t left = kColumnLeft + kNewLetterColumn * kColumnWidth;
    drawTexturedRect(pictures.newLetter, kCardX + left, kCardY + kLabelY, kLabelWidth,
                     kLabelHeight);
    drawTile(view.newLetter, left + tileOffset, kValueY, kNewBlock);
  }
  if (!view.focus.empty()) {
    drawTile(view.focus, kColumnLeft + kFocusColumn * kColumnWidth + tileOffset, kValueY,
             kFocusBlock);
  }
  drawKeys();
}

// Centres the rounded value in its column: 42.6 becomes "43", 28 pixels wide, and starts at 20 +
// (110 - 28) / 2 = 61.
void LessonCard::drawNumber(double value, std::int32_t left, std::int32_t width, std::int32_t y) {
  char text[16];
  // Each character becomes an index into the ten digit pictures, so a negative value is raised to
  // 0: a minus sign would index outside them. The upper limit keeps the text to four digits.
  std::snprintf(text, sizeof text, "%.0f", std::clamp(value, 0.0, 9999.0));
  const auto digits = static_cast<std::int32_t>(std::char_traits<char>::length(text));
  std::int32_t x = left + (width - digits * kDigitWidth) / 2;
  for (const char* c = text; *c != '\0'; ++c) {
    drawTexturedRect(pictures.digits[static_cast<std::size_t>(*c - '0')], kCardX + x, kCardY + y,
                     kDigitWidth, kDigitHeight);
    x += kDigitWidth;
  }
}

// Takes card pixels and adds the card's corner itself, so callers must not add it. The block is
// drawn before the letter, which would otherwise be hidden under it.
void LessonCard::drawTile(const std::string& letter, std::int32_t x, std::int32_t y,
                          const char* block) {
  drawTexturedRect(lookup(glyphs, block), kCardX + x, kCardY + y, kTileWidth, kTileHeight);
  drawTexturedRect(lookup(glyphs, glyphKey(letter)), kCardX + x, kCardY + y, kTileWidth,
                   kTileHeight);
}

void LessonCard::drawKeys() {
  // Keys past the 36th are not drawn; 36 fill four rows of nine.
  const std::size_t shown = std::min(view.keys.size(), LessonCardView::kKeysShown);
  for (std::size_t at = 0; at < shown; ++at) {
    const LessonKeyShown& key = view.keys[at];
    // The eleventh key, at 10, falls in column 1 of row 1, so its slot starts at (74, 204).
    const auto column = static_cast<std::int32_t>(at) % kSlotsPerRow;
    const auto row = static_cast<std::int32_t>(at) / kSlotsPerRow;
    const std::int32_t x = kSlotLeft + column * kSlotStepX;
    const std::int32_t y = kSlotTop + row * kSlotStepY;
    // When the focus key is among the learned ones, its tile here has the same red block as in the
    // focus column.
    drawTile(key.letter, x + (kSlotWidth - kTileWidth) / 2, y + kTileTop,
             key.letter == view.focus ? kFocusBlock : kKeyBlock);
    // The clamp keeps the bar within its slot. A closeness of 0.5 gives 20 pixels; 0.01 rounds to
    // 0 and draws no bar.
    const auto length =
        static_cast<std::int32_t>(std::lround(std::clamp(key.closeness, 0.0, 1.0) * kBarWidth));
    if (length > 0) {
      drawTexturedRect(pictures.bars[barOf(key)], kCardX + x + kBarLeft, kCardY + y + kBarTop,
                       length, kBarHeight);
    }
  }
}
