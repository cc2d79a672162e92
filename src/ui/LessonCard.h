#pragma once
// The lesson's card, over the play area when a lesson's words are done: its
// typing speed and accuracy, the new letter when one came, the focus key,
// and each learned key with a bar as long as it is close to the target.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Draw.h"
#include "platform/TextureTable.h"

struct LessonKeyShown {
  std::string letter;      // one character, a capital
  double closeness = 0.0;  // 0 to 1
  bool met = false;        // the key meets the rule for a new letter
};

// What the card shows, worked out as the lesson ends.
struct LessonCardView {
  static constexpr std::size_t kKeysShown = 36;
  double wpm = 0.0;                  // the lesson's typing speed: its timed right keys, five a word
  double accuracy = 0.0;             // percent of its counted presses right
  std::string newLetter;             // the letter the lesson earned; empty for none
  std::string focus;                 // the focus key of the next lesson
  std::vector<LessonKeyShown> keys;  // each learned key, in teaching order
};

// The pictures it draws with: the card and its label, and the progress
// page's small digits and bars. 0 for one the picture folder lacks.
struct LessonCardPictures {
  TextureId card = 0;       // "images/lesson_card.tga", 480 x 480
  TextureId newLetter = 0;  // "images/lesson_new_letter.tga"
  std::array<TextureId, 10> digits{};
  std::array<TextureId, 4> bars{};  // met, near, half way, far
};

class LessonCard {
 public:
  LessonCard(const TextureTable& table, const LessonCardPictures& pictures)
      : pictures(pictures), glyphs(table) {}

  void draw();

  bool open = false;
  LessonCardView view;
  LessonCardPictures pictures;
  TextureTable glyphs;  // the card's own copy; lookups may add keys

 private:
  void drawNumber(double value, std::int32_t left, std::int32_t width, std::int32_t y);
  void drawTile(const std::string& letter, std::int32_t x, std::int32_t y, const char* block);
  void drawKeys();
};
