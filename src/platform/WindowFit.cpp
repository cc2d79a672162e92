// The picture's place in a window of any size and the mapping of clicks back into the game's
// pixels.
#include "platform/WindowFit.h"

#include <algorithm>

#include "platform/Draw.h"

namespace {

// Which of `count` game pixels covers the centre of window pixel `at`, when
// those pixels span `span` window pixels from `start`; -1 when none does.
// Whole numbers throughout: at factor N window pixel p lands on p / N exactly,
// so a button's edges do not depend on rounding.
std::int32_t gamePixel(std::int32_t at, std::int32_t start, std::int32_t span, std::int32_t count) {
  const std::int64_t offset = static_cast<std::int64_t>(at) - start;
  if (offset < 0 || offset >= span) return -1;
  const std::int64_t pixel = (2 * offset + 1) * count / (2 * static_cast<std::int64_t>(span));
  return static_cast<std::int32_t>(pixel);
}

}  // namespace

WindowFit WindowFit::forWindow(std::int32_t windowWidth, std::int32_t windowHeight,
                               std::int32_t pictureHeight) {
  WindowFit fit;
  fit.windowWidth = std::max<std::int32_t>(windowWidth, 1);
  fit.windowHeight = std::max<std::int32_t>(windowHeight, 1);
  fit.pictureHeight = std::max<std::int32_t>(pictureHeight, 1);
  // The picture's shape inside the window: whichever side runs out first
  // sets the factor.
  const std::int64_t w = fit.windowWidth, h = fit.windowHeight, ph = fit.pictureHeight;
  if (w * ph <= h * kWindowWidth) {
    fit.width = fit.windowWidth;
    fit.height = static_cast<std::int32_t>(w * ph / kWindowWidth);
  } else {
    fit.height = fit.windowHeight;
    fit.width = static_cast<std::int32_t>(h * kWindowWidth / ph);
  }
  fit.width = std::max<std::int32_t>(fit.width, 1);
  fit.height = std::max<std::int32_t>(fit.height, 1);
  fit.left = (fit.windowWidth - fit.width) / 2;
  fit.top = (fit.windowHeight - fit.height) / 2;
  return fit;
}

std::int32_t WindowFit::largestWholeScale(std::int32_t usableWidth, std::int32_t usableHeight,
                                          std::int32_t frameWidth, std::int32_t frameHeight,
                                          std::int32_t pictureHeight) {
  std::int32_t scale = 1;
  for (std::int32_t n = 2; n <= kMaxScale; ++n) {
    if (kWindowWidth * n + frameWidth <= usableWidth &&
        pictureHeight * n + frameHeight <= usableHeight) {
      scale = n;
    }
  }
  return scale;
}

bool WindowFit::toGame(std::int32_t x, std::int32_t y, std::int32_t& gameX,
                       std::int32_t& gameY) const {
  const std::int32_t gx = gamePixel(x, left, width, kWindowWidth);
  const std::int32_t gy = gamePixel(y, top, height, pictureHeight);
  if (gx < 0 || gy < 0) return false;
  gameX = gx;
  gameY = gy;
  return true;
}
