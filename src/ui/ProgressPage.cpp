// Drawing the progress page from the view worked out as it opens.
#include "ui/ProgressPage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/GameFiles.h"
#include "base/Utf8.h"
#include "platform/TextureLoader.h"

namespace {

// The page lies over the play area, as the Help page does; every place below
// is in the page's own pixels and is drawn there plus this.
constexpr std::int32_t kPageX = 20;
constexpr std::int32_t kPageY = 20;
constexpr std::int32_t kPageSide = 480;

// Small digits: 14 x 20, the dot 8 wide; a colon is the dot twice.
constexpr std::int32_t kDigitWidth = 14;
constexpr std::int32_t kDigitHeight = 20;
constexpr std::int32_t kDotWidth = 8;
constexpr std::int32_t kColonRise = 8;

// The latest game: six columns of 73 from x 20, values in the row at y 80.
constexpr std::int32_t kColumnLeft = 20;
constexpr std::int32_t kColumnWidth = 73;
constexpr std::int32_t kValueY = 80;

// The chart: bars of 12 with 2 between from x 40, up from the line at y 280,
// 136 rows at most; the scale's top number and 0 to the left of it; each
// bar's band mark under the line, its typing speed's mark across its column.
constexpr std::int32_t kChartLeft = 40;
constexpr std::int32_t kChartWidth = 420;
constexpr std::int32_t kBarWidth = 12;
constexpr std::int32_t kBarStep = 14;
constexpr std::int32_t kChartBottom = 280;
constexpr std::int32_t kChartHeight = 136;
constexpr std::int32_t kScaleRight = 36;
constexpr std::int32_t kScaleTopY = 144;
constexpr std::int32_t kBandMarkY = 283;
constexpr std::int32_t kBandMarkHeight = 9;
constexpr std::int32_t kTypingMarkWidth = 14;
constexpr std::int32_t kTypingMarkHeight = 5;
constexpr std::int32_t kScaleZeroY = 260;
constexpr std::int32_t kBestLineHeight = 3;
constexpr std::int32_t kBestLabelWidth = 40;
constexpr std::int32_t kBestLabelHeight = 14;
// The scale's top: the first of these the best speed does not pass, so that
// the bars of a beginner and of a fast typist both fill the chart.
constexpr double kScaleTops[] = {10, 20, 30, 40, 50, 60, 80, 100, 120, 150, 200, 300, 500, 1000};

// Accuracy bands of the bars, best first.
constexpr double kBandFloors[] = {95.0, 85.0, 70.0};

// The keys missed most: a tile and its count in each of five slots.
constexpr std::int32_t kKeysLeft = 30;
constexpr std::int32_t kKeysStep = 88;
constexpr std::int32_t kKeysY = 310;
constexpr std::int32_t kKeyCountOffsetX = 28;
constexpr std::int32_t kKeyCountOffsetY = 2;
constexpr std::int32_t kSpaceKeyWidth = 44;

// The words that got away: rows of tiles.
constexpr std::int32_t kWordsLeft = 20;
constexpr std::int32_t kWordsRight = 460;
constexpr std::int32_t kWordRows[] = {366, 394, 422};
constexpr std::int32_t kWordGap = 12;

constexpr std::int32_t kTileWidth = 23;
constexpr std::int32_t kTileHeight = 25;
constexpr const char* kKeyBlock = "red";
constexpr const char* kWordBlock = "orange";

constexpr std::int32_t kSecondsPerMinute = 60;
constexpr double kWholeSpeedFrom = 100.0;  // a speed this high loses its decimal to fit

// The page's pictures are ones that a folder made before the page lacks.
TextureId loadOptionalPicture(GameFileId id) {
  return loadOptionalTgaTexture(gameFilePath(id));
}

std::int32_t smallWidth(char c) {
  return c >= '0' && c <= '9' ? kDigitWidth : kDotWidth;
}

std::int32_t smallTextWidth(const char* text) {
  std::int32_t width = 0;
  for (const char* c = text; *c != '\0'; ++c) width += smallWidth(*c);
  return width;
}

void formatSpeed(double wpm, char* out, std::size_t size) {
  std::snprintf(out, size, wpm >= kWholeSpeedFrom ? "%.0f" : "%.1f", wpm);
}

void formatAccuracy(double accuracy, char* out, std::size_t size) {
  std::snprintf(out, size, accuracy >= 100.0 ? "%.0f" : "%.1f", accuracy);
}

void formatPlayTime(double seconds, char* out, std::size_t size) {
  const auto whole = static_cast<long long>(std::max(0.0, seconds));
  std::snprintf(out, size, "%lld:%02lld", whole / kSecondsPerMinute, whole % kSecondsPerMinute);
}

double scaleTop(double bestWpm) {
  for (const double top : kScaleTops) {
    if (bestWpm <= top) return top;
  }
  return std::ceil(bestWpm / kScaleTops[std::size(kScaleTops) - 1]) *
         kScaleTops[std::size(kScaleTops) - 1];
}

std::int32_t barHeight(double wpm, double top) {
  const double rows = std::round(std::clamp(wpm / top, 0.0, 1.0) * kChartHeight);
  return static_cast<std::int32_t>(rows);
}

std::size_t bandOf(double accuracy) {
  std::size_t band = 0;
  while (band < std::size(kBandFloors) && accuracy < kBandFloors[band]) ++band;
  return band;
}

}  // namespace

ProgressPage::ProgressPage(const TextureTable& table) : glyphs(table) {
  page = loadOptionalPicture(GameFileId::progressPage);
  emptyPage = loadOptionalPicture(GameFileId::progressEmptyPage);
  for (std::size_t d = 0; d < digits.size(); ++d) {
    digits[d] = loadOptionalPicture(nthFile(GameFileId::progressDigit0, d));
  }
  dot = loadOptionalPicture(GameFileId::progressDigitDot);
  const GameFileId barFiles[] = {GameFileId::progressBarBest, GameFileId::progressBarGood,
                                 GameFileId::progressBarFair, GameFileId::progressBarLow};
  for (std::size_t b = 0; b < bars.size(); ++b) bars[b] = loadOptionalPicture(barFiles[b]);
  bestLine = loadOptionalPicture(GameFileId::progressBestLine);
  bestLabel = loadOptionalPicture(GameFileId::progressBestLabel);
  for (std::size_t b = 0; b < bandMarks.size(); ++b) {
    bandMarks[b] = loadOptionalPicture(nthFile(GameFileId::progressMarkBest, b));
  }
  typingMark = loadOptionalPicture(GameFileId::progressTypingMark);
  spaceKey = loadOptionalPicture(GameFileId::progressSpaceKey);
}

void ProgressPage::draw() {
  if (!open) return;
  if (!view.hasGames) {
    drawTexturedRect(emptyPage, kPageX, kPageY, kPageSide, kPageSide);
    return;
  }
  drawTexturedRect(page, kPageX, kPageY, kPageSide, kPageSide);
  drawLatestGame();
  drawChart();
  drawMissedKeys();
  drawWordsAway();
}

void ProgressPage::drawLatestGame() {
  char text[32];
  const auto column = [](int i) { return kColumnLeft + i * kColumnWidth; };
  formatSpeed(view.typingWpm, text, sizeof text);
  drawSmallCentred(text, column(0), kColumnWidth, kValueY);
  formatSpeed(view.wpm, text, sizeof text);
  drawSmallCentred(text, column(1), kColumnWidth, kValueY);
  formatAccuracy(view.accuracy, text, sizeof text);
  drawSmallCentred(text, column(2), kColumnWidth, kValueY);
  std::snprintf(text, sizeof text, "%d", static_cast<int>(view.wordsTyped));
  drawSmallCentred(text, column(3), kColumnWidth, kValueY);
  std::snprintf(text, sizeof text, "%d", static_cast<int>(view.wordsLanded));
  drawSmallCentred(text, column(4), kColumnWidth, kValueY);
  formatPlayTime(view.seconds, text, sizeof text);
  drawSmallCentred(text, column(5), kColumnWidth, kValueY);
}

void ProgressPage::drawChart() {
  const double top = scaleTop(std::max(view.bestWpm, view.bestTypingWpm));
  std::int32_t x = kChartLeft;
  for (const ProgressBar& bar : view.chart) {
    const std::int32_t height = barHeight(bar.wpm, top);
    const std::size_t band = bandOf(bar.accuracy);
    drawTexturedRect(bars[band], kPageX + x, kPageY + kChartBottom - height, kBarWidth, height);
    drawTexturedRect(bandMarks[band], kPageX + x, kPageY + kBandMarkY, kBarWidth, kBandMarkHeight);
    x += kBarStep;
  }
  // Over the bars, so that a mark on a bar of its own height still shows.
  x = kChartLeft;
  for (const ProgressBar& bar : view.chart) {
    if (bar.typingWpm > 0.0) {
      const std::int32_t y = kChartBottom - barHeight(bar.typingWpm, top) - kTypingMarkHeight / 2;
      drawTexturedRect(typingMark, kPageX + x - (kTypingMarkWidth - kBarWidth) / 2, kPageY + y,
                       kTypingMarkWidth, kTypingMarkHeight);
    }
    x += kBarStep;
  }
  const std::int32_t bestY = kChartBottom - barHeight(view.bestWpm, top) - kBestLineHeight / 2;
  drawTexturedRect(bestLine, kPageX + kChartLeft, kPageY + bestY, kChartWidth, kBestLineHeight);
  // Above the line's right end, or below it where the line runs along the
  // chart's top and the label would cover the legend.
  const std::int32_t labelAbove = bestY - kBestLabelHeight - 1;
  const std::int32_t labelY =
      labelAbove < kChartBottom - kChartHeight ? bestY + kBestLineHeight + 1 : labelAbove;
  drawTexturedRect(bestLabel, kPageX + kChartLeft + kChartWidth - kBestLabelWidth, kPageY + labelY,
                   kBestLabelWidth, kBestLabelHeight);
  char text[32];
  std::snprintf(text, sizeof text, "%.0f", top);
  drawSmallRightAligned(text, kScaleRight, kScaleTopY);
  drawSmallRightAligned("0", kScaleRight, kScaleZeroY);
}

void ProgressPage::drawMissedKeys() {
  char text[32];
  std::int32_t x = kKeysLeft;
  for (const MissedKeyShown& key : view.missedKeys) {
    std::int32_t countX = x + kKeyCountOffsetX;
    // A key whose tile shows nothing (Space, a tab) is shown by its name.
    if (glyphKey(key.character).empty() && spaceKey != 0) {
      drawTexturedRect(spaceKey, kPageX + x, kPageY + kKeysY, kSpaceKeyWidth, kTileHeight);
      countX = x + kSpaceKeyWidth + (kKeyCountOffsetX - kTileWidth);
    } else {
      drawTexturedRect(lookup(glyphs, kKeyBlock), kPageX + x, kPageY + kKeysY, kTileWidth,
                       kTileHeight);
      drawTexturedRect(lookup(glyphs, glyphKey(key.character)), kPageX + x, kPageY + kKeysY,
                       kTileWidth, kTileHeight);
    }
    std::snprintf(text, sizeof text, "%lld", static_cast<long long>(key.count));
    drawSmallText(text, countX, kKeysY + kKeyCountOffsetY);
    x += kKeysStep;
  }
}

void ProgressPage::drawWordsAway() {
  std::size_t row = 0;
  std::int32_t x = kWordsLeft;
  for (const std::string& word : view.wordsAway) {
    const auto tiles = static_cast<std::int32_t>(
        std::min<std::size_t>(characterCount(word), (kWordsRight - kWordsLeft) / kTileWidth));
    if (x > kWordsLeft && x + tiles * kTileWidth > kWordsRight) {
      row += 1;
      x = kWordsLeft;
    }
    if (row >= std::size(kWordRows)) return;
    const std::int32_t y = kPageY + kWordRows[row];
    drawTexturedRect(lookup(glyphs, kWordBlock), kPageX + x, y, tiles * kTileWidth, kTileHeight);
    std::size_t at = 0;
    for (std::int32_t i = 0; i < tiles; ++i) {
      const std::size_t length = characterLength(word, at);
      drawTexturedRect(lookup(glyphs, glyphKey(word.substr(at, length))), kPageX + x, y, kTileWidth,
                       kTileHeight);
      at += length;
      x += kTileWidth;
    }
    x += kWordGap;
  }
}

void ProgressPage::drawSmallText(const char* text, std::int32_t x, std::int32_t y) {
  for (const char* c = text; *c != '\0'; ++c) {
    const std::int32_t width = smallWidth(*c);
    if (*c >= '0' && *c <= '9') {
      drawTexturedRect(digits[static_cast<std::size_t>(*c - '0')], kPageX + x, kPageY + y, width,
                       kDigitHeight);
    } else {
      drawTexturedRect(dot, kPageX + x, kPageY + y, width, kDigitHeight);
      if (*c == ':')
        drawTexturedRect(dot, kPageX + x, kPageY + y - kColonRise, width, kDigitHeight);
    }
    x += width;
  }
}

void ProgressPage::drawSmallCentred(const char* text, std::int32_t left, std::int32_t width,
                                    std::int32_t y) {
  drawSmallText(text, left + (width - smallTextWidth(text)) / 2, y);
}

void ProgressPage::drawSmallRightAligned(const char* text, std::int32_t right, std::int32_t y) {
  drawSmallText(text, right - smallTextWidth(text), y);
}
