#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "objects/Sprite.h"
#include "platform/TextureTable.h"

// A falling word: a block of one colour as wide as the word with one letter
// tile per character on top. It falls at speedY until it lands on the floor of
// the 500 x 500 play area or the game stops it on the pile. Held by value, so
// copies carry their own texture map, colour and word.
class TextBlock final : public Sprite {
 public:
  // At the top of the play area, left edge at x, at rest until the first
  // update. The colour comes from seeding rand with the current calendar
  // second, so blocks made within the same second share a colour.
  TextBlock(const TextureTable& table, std::int32_t x, const std::string& word);

  // How many colours palette holds: a challenge draws one of them itself.
  static constexpr std::size_t kPaletteSize = 7;

  void draw() override;            // sizes the block to the word, then draws block and tiles
  void update(float dt) override;  // falls, slides back inside the play area, lands at the floor
  void moveLeft() override;        // direction commands: moving again, velocity as a Sprite's
  void moveRight() override;
  void moveUp() override;
  void moveDown() override;
  void stop() override;  // landed: no longer moving, velocity 0
  std::string toString() override;

  TextureTable textures;             // own copy of the table; missing keys get added with 0
  std::vector<std::string> palette;  // the colours a block can have; used only by construction
  std::string color;                 // one palette entry, chosen at construction; the block's key
  std::string word;                  // the characters shown, one tile each
  std::int32_t tileWidth = 23;       // pixels of one letter tile
  std::int32_t tileHeight = 25;
  std::int32_t direction = heading::down;  // last direction command (see heading)
  bool moving = true;   // still falling; cleared on landing, by the game's pile test
  bool isHit = false;   // never changed; shown in the dump
  bool isDead = false;  // set by the game when typed or blown up; no longer updated
  // How many of its first letters the typed text matches, drawn lit; set by
  // the game each frame it updates, 0 for a word not being typed.
  std::int64_t litLetters = 0;

 private:
  // The number of characters in word, counted once for a long word: a broken
  // list's word of a hundred million letters is drawn every frame.
  std::int64_t letterCount();
  const char* countedData_ = nullptr;
  std::size_t countedSize_ = 0;
  std::int64_t countedLetters_ = 0;
};
