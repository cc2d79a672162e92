// A falling word: its coloured block, its letter tiles and its fall.
#include "objects/TextBlock.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <sstream>

#include "base/Utf8.h"

namespace {

constexpr std::int32_t kPlayAreaWidth = 500;
constexpr std::int32_t kPlayAreaHeight = 500;
// Sprite size at construction; the block then takes its own sizes below.
constexpr std::int32_t kSpriteSide = 30;
// Width until the first draw sizes the block to its word.
constexpr std::int32_t kUndrawnWidth = 100;
constexpr std::int32_t kBlockHeight = 25;
// A word from a broken list can be millions of letters long. Its block is
// capped where adding a position to the width cannot overflow; any block that
// wide reaches far past the window anyway.
constexpr std::int64_t kMaxBlockWidth = std::numeric_limits<std::int32_t>::max() / 2;
// Words up to this many bytes, every word of a sound list, are counted afresh
// at each draw; longer ones once.
constexpr std::size_t kCountEveryFrame = 4096;
// Landed words side by side touch: in one colour, or two that a colour-blind
// eye sees as one, they read as one word. A landed block gives up this many
// pixels on each side, so the sky shows between neighbours.
constexpr std::int32_t kLandedSideGap = 1;

}  // namespace

TextBlock::TextBlock(const TextureTable& table, std::int32_t x, const std::string& text)
    : Sprite(x, 0, kSpriteSide, kSpriteSide),
      textures(table),
      palette{"white", "blue", "green", "yellow", "purple", "red", "orange"},
      word(text) {
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  color = palette.at(static_cast<std::size_t>(std::rand()) % palette.size());
  width = AABB.w = kUndrawnWidth;
  height = AABB.h = kBlockHeight;
}

std::int64_t TextBlock::letterCount() {
  if (word.size() <= kCountEveryFrame) return static_cast<std::int64_t>(characterCount(word));
  // A long word is counted again only when its text is another buffer or length.
  if (word.data() != countedData_ || word.size() != countedSize_) {
    countedData_ = word.data();
    countedSize_ = word.size();
    countedLetters_ = static_cast<std::int64_t>(characterCount(word));
  }
  return countedLetters_;
}

void TextBlock::draw() {
  // One tile a character: a UTF-8 letter is one tile, a stray byte another.
  const std::int64_t letters = letterCount();
  width = AABB.w = static_cast<std::int32_t>(std::min(tileWidth * letters, kMaxBlockWidth));
  const std::int32_t top = wholePixels(yPos);
  const std::int32_t gap = moving ? 0 : std::min(kLandedSideGap, width / 2);
  drawTexturedRect(lookup(textures, color), wholePixels(xPos) + gap, top, width - 2 * gap, height);
  const TextureId lit = litLetters > 0 ? findTexture(textures, kLitLetterKey) : 0;
  std::size_t at = 0;
  for (std::int64_t i = 0; i < letters; ++i) {
    // The tile's offset is added to the float position before truncating.
    const std::int32_t tileLeft = wholePixels(static_cast<float>(i * tileWidth) + xPos);
    if (tileLeft >= kLastTileLeft) break;
    const std::size_t length = characterLength(word, at);
    // Under the letter, so that the letter itself stays as sharp as the rest.
    if (lit != 0 && i < litLetters) drawTexturedRect(lit, tileLeft, top, tileWidth, tileHeight);
    drawTexturedRect(lookup(textures, glyphKey(word.substr(at, length))), tileLeft, top, tileWidth,
                     tileHeight);
    at += length;
  }
}

void TextBlock::update(float dt) {
  if (!moving) {
    stop();
    return;
  }
  moveDown();  // the velocity follows speedY afresh every frame
  if (pullBackInside(kPlayAreaWidth, kPlayAreaHeight)) moving = false;  // landed on the floor
  moveBy(dt);
}

void TextBlock::moveLeft() {
  moving = true;
  Sprite::moveLeft();
  direction = heading::left;
}

void TextBlock::moveRight() {
  moving = true;
  Sprite::moveRight();
  direction = heading::right;
}

void TextBlock::moveUp() {
  moving = true;
  Sprite::moveUp();
  direction = heading::up;
}

void TextBlock::moveDown() {
  moving = true;
  Sprite::moveDown();
  direction = heading::down;
}

void TextBlock::stop() {
  moving = false;
  Sprite::stop();
}

std::string TextBlock::toString() {
  std::ostringstream out;
  out << "TextBlock ************\n";
  out << "isDead = " << isDead << "\n";
  out << "moving = " << moving << "\n";
  out << "Direction = " << direction << "\n";
  out << "isHit = " << isHit << "\n";
  writeBoxAndPosition(out);
  out << "END TextBlock *********\n";
  return out.str();
}
