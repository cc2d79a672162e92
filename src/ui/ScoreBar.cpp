// The score, best score with initials, words and correct words in the right-hand column.
#include "ui/ScoreBar.h"

#include "base/Utf8.h"

#include "base/GameFiles.h"
#include "platform/TextureLoader.h"

namespace {

// The labels stack down the right-hand column, 32 pixels apart; the strip
// closes the block underneath.
constexpr std::int32_t kLabelX = 520;
constexpr std::int32_t kScoreLabelY = 75;
constexpr std::int32_t kHighScoreLabelY = 107;
constexpr std::int32_t kWordCountLabelY = 139;
constexpr std::int32_t kCorrectCountLabelY = 171;
constexpr std::int32_t kBottomX = 520;
constexpr std::int32_t kBottomY = 203;

}  // namespace

ScoreBar::ScoreBar(GameState& gameState, const TextureTable& table)
    : gameState(&gameState), glyphs(table) {
  // All four labels report into one size pair, so every label is drawn at the
  // size of the last one that loaded.
  const auto loadLabel = [this](GameFileId id) {
    return loadTgaTexture(gameFilePath(id), &labelWidth, &labelHeight);
  };
  scoreLabel = loadLabel(GameFileId::scoreLabel);
  highScoreLabel = loadLabel(GameFileId::highScoreLabel);
  wordCountLabel = loadLabel(GameFileId::wordCountLabel);
  correctCountLabel = loadLabel(GameFileId::correctCountLabel);
  bottomImage =
      loadTgaTexture(gameFilePath(GameFileId::scoreBarBottom), &bottomWidth, &bottomHeight);
}

void ScoreBar::draw() {
  drawTexturedRect(scoreLabel, kLabelX, kScoreLabelY, labelWidth, labelHeight);
  drawTexturedRect(highScoreLabel, kLabelX, kHighScoreLabelY, labelWidth, labelHeight);
  drawTexturedRect(wordCountLabel, kLabelX, kWordCountLabelY, labelWidth, labelHeight);
  drawTexturedRect(correctCountLabel, kLabelX, kCorrectCountLabelY, labelWidth, labelHeight);
  drawNumber(gameState->score, scoreX, scoreY);
  drawNumber(gameState->highScore, scoreX, highScoreY);
  // After the best score, so the initials cover the tail of a long one.
  drawText(gameState->initials, initialsX, highScoreY);
  drawNumber(gameState->wordCount, wordCountX, wordCountY);
  drawNumber(gameState->correctCount, correctCountX, correctCountY);
  drawTexturedRect(bottomImage, kBottomX, kBottomY, bottomWidth, bottomHeight);
}

void ScoreBar::drawNumber(std::int32_t value, std::int32_t x, std::int32_t y) {
  // Plain decimal: no padding or grouping, a leading "-" when negative.
  drawText(std::to_string(value), x, y);
}

void ScoreBar::drawText(const std::string& text, std::int32_t x, std::int32_t y) {
  // Initials may hold accented capitals: one tile a character, not a byte.
  for (std::size_t at = 0; at < text.size(); at += characterLength(text, at)) {
    if (x >= kLastTileLeft) break;
    drawTexturedRect(lookup(glyphs, glyphKey(characterAt(text, at))), x, y, digitWidth,
                     digitHeight);
    x += digitWidth;
  }
}
