#pragma once
// The progress page, which Tab opens over the play area: the latest game's
// speed and accuracy, a chart of the last games, the keys missed most and
// the words that got away.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Draw.h"
#include "platform/TextureTable.h"

// One game's bar in the chart.
struct ProgressBar {
  double wpm = 0.0;
  double accuracy = 0.0;   // percent: picks the bar's colour and mark
  double typingWpm = 0.0;  // its mark across the bar's column; 0 for none
};

// One of the keys missed most, as a tile and a count.
struct MissedKeyShown {
  std::string character;  // UTF-8, one character; " " for the space bar
  std::int64_t count = 0;
};

// What the page shows. Worked out once when the page opens, so that a
// frame with the page open only draws.
struct ProgressView {
  static constexpr std::size_t kChartGames = 30;  // bars in the chart, newest at the right
  static constexpr std::size_t kKeysShown = 5;

  bool hasGames = false;  // false: the friendly page for a player with no history yet
  // The game in play, or the last one played.
  double typingWpm = 0.0;
  double wpm = 0.0;
  double accuracy = 0.0;
  double seconds = 0.0;
  std::int32_t wordsTyped = 0;
  std::int32_t wordsLanded = 0;
  std::vector<ProgressBar> chart;          // the last games, oldest first
  double bestWpm = 0.0;                    // over every game read
  double bestTypingWpm = 0.0;              // over the chart's games: the scale reaches it
  std::vector<MissedKeyShown> missedKeys;  // most first, at most kKeysShown
  std::vector<std::string> wordsAway;      // the latest game's landed words
};

class ProgressPage {
 public:
  // Copies the glyph table and loads the page's pictures that the picture
  // folder has: one made before them opens a page of plain white.
  explicit ProgressPage(const TextureTable& table);

  // Over the play area, after the furniture: the page and its content.
  void draw();

  bool open = false;  // Tab shows it; words and explosions are hidden under it
  ProgressView view;  // what it shows, set as it opens

  TextureId page = 0;                  // "images/progress.tga"; 0 when the folder lacks it
  TextureId emptyPage = 0;             // "images/progress_empty.tga", for no history yet
  std::array<TextureId, 10> digits{};  // "images/progress_digit_N.tga"
  TextureId dot = 0;                   // "images/progress_digit_dot.tga"
  // "images/progress_bar_95.tga", _85, _70, _low: by the game's accuracy
  std::array<TextureId, 4> bars{};
  TextureId bestLine = 0;   // "images/progress_best_line.tga", across the chart
  TextureId bestLabel = 0;  // "images/progress_best_label.tga", above its right end
  // "images/progress_mark_95.tga", _85, _70, _low: under each bar, by its band
  std::array<TextureId, 4> bandMarks{};
  TextureId typingMark = 0;  // "images/progress_typing_mark.tga", at a game's typing speed
  TextureId spaceKey = 0;    // "images/progress_key_space.tga", a missed Space by name
  TextureTable glyphs;       // the page's own copy of the glyph table; lookups may add keys

 private:
  void drawLatestGame();
  void drawChart();
  void drawMissedKeys();
  void drawWordsAway();
  // Small digits (and . and :) of text, from x.
  void drawSmallText(const char* text, std::int32_t x, std::int32_t y);
  void drawSmallCentred(const char* text, std::int32_t left, std::int32_t width, std::int32_t y);
  void drawSmallRightAligned(const char* text, std::int32_t right, std::int32_t y);
};
