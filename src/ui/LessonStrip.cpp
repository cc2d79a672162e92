// The progress page's foot: the picture, then the stage's tiles on it.
#include "ui/LessonStrip.h"

#include <algorithm>

namespace {

// Where the strip lies in the window: over the page's last rows.
constexpr std::int32_t kStripX = 30;
constexpr std::int32_t kStripY = 454;
constexpr std::int32_t kStripWidth = 460;
constexpr std::int32_t kStripHeight = 44;
// The learned letters: small tiles in one row from x 64 to 396.
constexpr std::int32_t kLettersX = 64;
constexpr std::int32_t kLettersRight = 396;
constexpr std::int32_t kRowY = 24;
constexpr std::int32_t kSmallWidth = 12;
constexpr std::int32_t kSmallHeight = 13;
// The focus key and the next letter, under their words.
constexpr std::int32_t kFocusX = 402;
constexpr std::int32_t kNextX = 438;
constexpr std::int32_t kMarkY = 23;
constexpr std::int32_t kMarkWidth = 18;
constexpr std::int32_t kMarkHeight = 20;

constexpr const char* kLearnedBlock = "blue";
constexpr const char* kFocusBlock = "red";
constexpr const char* kNextBlock = "white";

}  // namespace

void LessonStrip::draw() {
  drawTexturedRect(picture, kStripX, kStripY, kStripWidth, kStripHeight);
  if (learned.empty()) return;
  const auto count = static_cast<std::int32_t>(learned.size());
  const std::int32_t width = std::min(kSmallWidth, (kLettersRight - kLettersX) / count);
  std::int32_t x = kLettersX;
  for (const std::string& letter : learned) {
    drawTile(letter, x, kRowY, width, kSmallHeight, kLearnedBlock);
    x += width;
  }
  if (!focus.empty()) drawTile(focus, kFocusX, kMarkY, kMarkWidth, kMarkHeight, kFocusBlock);
  if (!next.empty()) drawTile(next, kNextX, kMarkY, kMarkWidth, kMarkHeight, kNextBlock);
}

void LessonStrip::drawTile(const std::string& letter, std::int32_t x, std::int32_t y,
                           std::int32_t width, std::int32_t height, const char* block) {
  drawTexturedRect(lookup(glyphs, block), kStripX + x, kStripY + y, width, height);
  drawTexturedRect(lookup(glyphs, glyphKey(letter)), kStripX + x, kStripY + y, width, height);
}
