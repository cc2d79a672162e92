#pragma once
#include <cstdint>
#include <string>

#include "base/GameState.h"
#include "platform/Draw.h"
#include "platform/TextureTable.h"

// The block of four labelled values in the right-hand column: the score, the
// best score with its holder's initials, the words of this game and the words
// typed correctly. It only reads GameState.
class ScoreBar {
 public:
  // Copies the glyph table and loads the four labels and the closing strip.
  ScoreBar(GameState& gameState, const TextureTable& table);

  // Once a frame, on every screen: labels, values, then the strip.
  void draw();

  GameState* gameState;  // not owned; score, highScore, initials, wordCount, correctCount

  std::int32_t labelWidth = 260;  // drawn size of every label: that of the last label loaded
  std::int32_t labelHeight = 25;
  std::int32_t bottomWidth = 260;  // drawn size of the strip: that of its picture once loaded
  std::int32_t bottomHeight = 18;
  std::int32_t digitWidth = 23;  // drawn size of a value tile, and the step to the next one
  std::int32_t digitHeight = 25;
  std::int32_t scoreX = 590;         // left edge of the score and of the best score
  std::int32_t initialsX = 700;      // left edge of the initials, over a long best score
  std::int32_t wordCountX = 660;     // left edge of the number of words
  std::int32_t correctCountX = 679;  // left edge of the number of correct words
  std::int32_t scoreY = 82;          // top edges of the value rows, 7 below their labels
  std::int32_t highScoreY = 114;
  std::int32_t wordCountY = 146;
  std::int32_t correctCountY = 178;

  TextureId scoreLabel = 0;         // "images/score.tga"; 0 when a picture failed to load
  TextureId highScoreLabel = 0;     // "images/high_score.tga"
  TextureId wordCountLabel = 0;     // "images/num_words.tga"
  TextureId correctCountLabel = 0;  // "images/correct.tga"
  TextureId bottomImage = 0;        // "images/hud_bottom.tga", the closing strip

  TextureTable glyphs;  // the bar's own copy of the glyph table; lookups may add keys

 private:
  void drawNumber(std::int32_t value, std::int32_t x, std::int32_t y);
  void drawText(const std::string& text, std::int32_t x, std::int32_t y);
};
