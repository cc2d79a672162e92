// The keyboard under the play picture, drawn from its layout's table.
#include "ui/OnScreenKeyboard.h"

#include "base/GlyphSet.h"
#include "platform/TextureLoader.h"

namespace {

// Where each row's first key starts, in quarter keys from the keyboard's
// left edge: the digits at the edge, then Tab's, Caps Lock's and the left
// Shift's room (a US Shift also covers the key a European board has there).
constexpr std::int32_t kRowStartQuarters[kTypingRows] = {0, 6, 7, 5};
// In quarter keys, so 60 * 34 / 4 = 510 pixels; the right Shift and Return stretch to this edge,
// and Backspace is placed back from it.
constexpr std::int32_t kBoardQuarters = 60;  // fifteen keys wide
constexpr std::int32_t kSpaceRow = 4;
constexpr std::int32_t kSpaceStartQuarters = 15;
constexpr std::int32_t kSpaceQuarters = 25;
constexpr std::int32_t kAltGrQuarters = 5;
// Backspace starts at quarter 60 - 8 = 52, which is where a digit row of thirteen keys ends (13 *
// 4).
constexpr std::int32_t kBackspaceQuarters = 8;

// Both hands share one picture per finger, so eight fingers need four caps, and the thumb gets the
// fifth after the switch.
GameFileId fingerCap(Finger finger) {
  switch (finger) {
    case Finger::leftLittle:
    case Finger::rightLittle:
      return GameFileId::keyLittle;
    case Finger::leftRing:
    case Finger::rightRing:
      return GameFileId::keyRing;
    case Finger::leftMiddle:
    case Finger::rightMiddle:
      return GameFileId::keyMiddle;
    case Finger::leftIndex:
    case Finger::rightIndex:
      return GameFileId::keyIndex;
    case Finger::thumb:
      break;
  }
  return GameFileId::keyThumb;
}

std::int32_t pixels(std::int32_t quarters) {
  // Multiplies before dividing so that only the final result loses its fraction: 5 quarters give
  // 170 / 4 = 42, where dividing first would give 1 * 34 = 34.
  return quarters * OnScreenKeyboard::kUnit / 4;
}

// A key's rectangle from its start and width in quarter keys, on a row.
OnScreenKeyboard::Rect keyRect(std::int32_t row, std::int32_t startQuarters,
                               std::int32_t widthQuarters) {
  // The gap between caps comes off the width, not the start, so neighbours keep their full step: a
  // key of 4 quarters is 34 - 2 = 32 pixels wide.
  return {OnScreenKeyboard::kLeft + pixels(startQuarters),
          OnScreenKeyboard::kRowsTop + row * OnScreenKeyboard::kRow,
          pixels(widthQuarters) - (OnScreenKeyboard::kUnit - OnScreenKeyboard::kCapWidth),
          OnScreenKeyboard::kCapHeight};
}

// The quarter where a row's keys end: the right of its last key.
std::int32_t rowEndQuarters(const KeyboardLayout& layout, std::int32_t row) {
  // Starting from -1 makes a row without keys end where it starts. The scan takes the highest
  // column, so the table's order does not matter: row 3 with last column 10 ends at 5 + 4 * 11 =
  // 49.
  std::int32_t last = -1;
  for (std::size_t i = 0; i < layout.keyCount; ++i) {
    if (layout.keys[i].row == row && layout.keys[i].column > last) last = layout.keys[i].column;
  }
  return kRowStartQuarters[row] + 4 * (last + 1);
}

// The European key is the one at row 3, column 0. Without it that place stays free and the left
// Shift is widened over it.
bool hasEuropeanKey(const KeyboardLayout& layout) {
  for (std::size_t i = 0; i < layout.keyCount; ++i) {
    if (layout.keys[i].row == 3 && layout.keys[i].column == 0) return true;
  }
  return false;
}

// The tile a key's cap shows: its plain character's capital where that has a
// tile, else its Shift character's (AZERTY's digits).
std::string tiledCharacter(const KeySymbol& symbol) {
  if (symbol.text == nullptr || symbol.dead) return std::string();
  const std::string capital = capitalOf(symbol.text);
  // Space is refused even if it has a tile, so the caller sees an empty string and can try the
  // Shift character instead.
  return hasTile(capital) && capital != " " ? capital : std::string();
}

}  // namespace

OnScreenKeyboard::OnScreenKeyboard(LayoutName layoutName, const TextureTable& glyphs)
    : layout(layoutName), glyphs_(glyphs) {
  // The loop below and picture() both turn an id into an index by its distance from keyLittle. A
  // picture added inside that range without raising kPictureCount stops the build here instead of
  // running past the array.
  static_assert(static_cast<std::size_t>(GameFileId::keyboardLegend) + 1 -
                        static_cast<std::size_t>(GameFileId::keyLittle) ==
                    kPictureCount,
                "one texture for each of the keyboard's pictures");
  for (std::size_t i = 0; i < kPictureCount; ++i) {
    const auto id = static_cast<GameFileId>(static_cast<std::size_t>(GameFileId::keyLittle) + i);
    pictures_[i] = loadOptionalTgaTexture(gameFilePath(id));
  }
}

TextureId OnScreenKeyboard::picture(GameFileId id) const {
  // No range check: the id must lie between keyLittle and keyboardLegend.
  return pictures_[static_cast<std::size_t>(id) - static_cast<std::size_t>(GameFileId::keyLittle)];
}

// One missing picture is enough to make the whole keyboard not ready, since the drawing code does
// not test for texture 0.
bool OnScreenKeyboard::ready() const {
  for (TextureId texture : pictures_) {
    if (texture == 0) return false;
  }
  return true;
}

// Any number outside the table gives the Space bar, not only kSpaceKey. For row 1, column 2 the
// start is 6 + 4 * 2 = 14 quarters, or 119 pixels, so x is 20 + 119 = 139.
OnScreenKeyboard::Rect OnScreenKeyboard::placeOf(std::int32_t key) const {
  const KeyboardLayout& table = keyboardLayout(layout);
  if (key < 0 || static_cast<std::size_t>(key) >= table.keyCount) {
    return placeOfWide(Wide::space);
  }
  const KeyCap& cap = table.keys[key];
  return keyRect(cap.row, kRowStartQuarters[cap.row] + 4 * cap.column, 4);
}

OnScreenKeyboard::Rect OnScreenKeyboard::placeOfWide(Wide key) const {
  const KeyboardLayout& table = keyboardLayout(layout);
  switch (key) {
    case Wide::leftShift:
      // Ends where the row's first key begins: 5 quarters wide with the European key, or 9 without
      // it, when column 1 is the first.
      return keyRect(3, 0, hasEuropeanKey(table) ? kRowStartQuarters[3] : kRowStartQuarters[3] + 4);
    case Wide::rightShift: {
      const std::int32_t start = rowEndQuarters(table, 3);
      return keyRect(3, start, kBoardQuarters - start);
    }
    case Wide::altGr:
      return keyRect(kSpaceRow, kSpaceStartQuarters + kSpaceQuarters, kAltGrQuarters);
    case Wide::space:
      return keyRect(kSpaceRow, kSpaceStartQuarters, kSpaceQuarters);
    case Wide::backspace:
      return keyRect(0, kBoardQuarters - kBackspaceQuarters, kBackspaceQuarters);
    case Wide::returnKey:
      break;
  }
  // Return fills row 2 from its last key to the board's edge: with last column 10 it starts at 7 +
  // 44 = 51 and is 9 quarters wide.
  const std::int32_t start = rowEndQuarters(table, 2);
  return keyRect(2, start, kBoardQuarters - start);
}

std::string OnScreenKeyboard::capLabel(std::int32_t key) const {
  const KeyboardLayout& table = keyboardLayout(layout);
  if (key < 0 || static_cast<std::size_t>(key) >= table.keyCount) return std::string();
  const KeyCap& cap = table.keys[key];
  const std::string plain = tiledCharacter(cap.plain);
  return plain.empty() ? tiledCharacter(cap.shift) : plain;
}

void OnScreenKeyboard::drawKey(std::int32_t key, bool lit) const {
  // Unlike placeOf and capLabel, this indexes the table unchecked, so key must be a valid
  // position; draw passes only those.
  const KeyCap& cap = keyboardLayout(layout).keys[key];
  const Rect at = placeOf(key);
  const Finger finger = fingerAt(cap.row, cap.column);
  // The lit picture replaces the finger's coloured cap, so the label has to be drawn after it.
  drawTexturedRect(picture(lit ? GameFileId::keyLit : fingerCap(finger)), at.x, at.y, at.width,
                   at.height);
  const std::string label = capLabel(key);
  if (label.empty()) return;
  // The falling words' tile, 23 x 25, in the cap's upper left: the finger's
  // number keeps the lower right corner.
  drawTexturedRect(lookup(glyphs_, glyphKey(label)), at.x + 1, at.y + 2, 23, 25);
}

// The European key selects the short Return as well as the short left Shift, while placeOfWide
// takes Return's width from row 2. A new layout has to keep the two in step, or the picture is
// stretched.
GameFileId OnScreenKeyboard::widePicture(Wide key, bool lit) const {
  const bool european = hasEuropeanKey(keyboardLayout(layout));
  switch (key) {
    case Wide::leftShift:
      if (european) return lit ? GameFileId::keyShiftShortLit : GameFileId::keyShiftShort;
      return lit ? GameFileId::keyShiftLeftLit : GameFileId::keyShiftLeft;
    case Wide::rightShift:
      return lit ? GameFileId::keyShiftLit : GameFileId::keyShift;
    case Wide::altGr:
      return lit ? GameFileId::keyAltGrLit : GameFileId::keyAltGr;
    case Wide::space:
      return lit ? GameFileId::keySpaceLit : GameFileId::keySpace;
    case Wide::backspace:
      return lit ? GameFileId::keyBackspaceLit : GameFileId::keyBackspace;
    case Wide::returnKey:
      break;
  }
  if (european) return lit ? GameFileId::keyReturnShortLit : GameFileId::keyReturnShort;
  return lit ? GameFileId::keyReturnLit : GameFileId::keyReturn;
}

void OnScreenKeyboard::drawWide(Wide key, bool lit) const {
  const Rect at = placeOfWide(key);
  drawTexturedRect(picture(widePicture(key, lit)), at.x, at.y, at.width, at.height);
}

void OnScreenKeyboard::draw(const LitKeys& lit) const {
  // Fetched on each draw, so a change of layout shows at once; the pictures do not depend on it.
  const KeyboardLayout& table = keyboardLayout(layout);
  // -2 stands for no key to press. It must differ from every table position and from kSpaceKey, or
  // a key would light with nothing to press.
  const std::int32_t litKey = lit.press ? lit.press->key : -2;
  for (std::size_t i = 0; i < table.keyCount; ++i) {
    drawKey(static_cast<std::int32_t>(i), static_cast<std::int32_t>(i) == litKey);
  }
  // Shift on the other hand from the key's, as touch typists are taught.
  bool leftShift = false, rightShift = false;
  if (lit.press && lit.press->shift) {
    // The test for a negative key comes first because Space has no table entry to index; such a
    // press counts as not on the left and lights the left Shift. A key under a left finger lights
    // the right one.
    const bool keyOnLeft =
        lit.press->key >= 0 &&
        isLeftHand(fingerAt(table.keys[lit.press->key].row, table.keys[lit.press->key].column));
    (keyOnLeft ? rightShift : leftShift) = true;
  }
  drawWide(Wide::leftShift, leftShift);
  drawWide(Wide::rightShift, rightShift);
  drawWide(Wide::altGr, lit.press && lit.press->altGr);
  drawWide(Wide::space, litKey == kSpaceKey);
  // Independent of the press, so Backspace and a next key can be lit together.
  drawWide(Wide::backspace, lit.backspace);
  // LitKeys has no way to ask for Return, so it is drawn plain.
  drawWide(Wide::returnKey, false);
  drawTexturedRect(picture(GameFileId::keyboardLegend), kLegendX, kTop, kLegendWidth,
                   kLegendHeight);
}
