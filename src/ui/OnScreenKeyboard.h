#pragma once
// The keyboard drawn under the play picture: the player's layout with the
// game's own letter tiles on its caps, each cap in its finger's colour and
// number, the key to press next lit, and the legend naming the fingers.
#include <cstdint>
#include <optional>

#include "base/GameFiles.h"
#include "base/KeyboardLayout.h"
#include "platform/Draw.h"
#include "platform/TextureTable.h"

// The keys lit on the keyboard: the one to press with its Shift or AltGr,
// and Backspace after a wrong letter.
struct LitKeys {
  std::optional<KeyPress> press;
  bool backspace = false;
};

class OnScreenKeyboard {
 public:
  // Below the 800 x 600 play picture, which grows by kHeight when it shows.
  static constexpr std::int32_t kTop = kWindowHeight;
  static constexpr std::int32_t kHeight = 180;
  static constexpr std::int32_t kLeft = 20;
  static constexpr std::int32_t kRowsTop = kTop + 10;
  static constexpr std::int32_t kUnit = 34;  // one key to the next along a row
  static constexpr std::int32_t kRow = 32;   // one row to the next
  static constexpr std::int32_t kCapWidth = kUnit - 2;
  static constexpr std::int32_t kCapHeight = kRow - 2;
  static constexpr std::int32_t kLegendX = kLeft + 15 * kUnit + 14;
  static constexpr std::int32_t kLegendWidth = 236;
  static constexpr std::int32_t kLegendHeight = 180;

  struct Rect {
    std::int32_t x, y, width, height;
  };

  // Loads the caps and the legend; glyphs are the letter tiles' textures.
  OnScreenKeyboard(LayoutName layout, const TextureTable& glyphs);
  // False when the picture folder lacks the keyboard's pictures (one made
  // before it): it is then never shown.
  bool ready() const;
  void draw(const LitKeys& lit) const;

  // Where the layout's key number `key` is drawn; kSpaceKey gives Space.
  Rect placeOf(std::int32_t key) const;
  // The character shown on a key's cap, with a tile of its own; empty for
  // none (a dead key, a symbol without a tile).
  std::string capLabel(std::int32_t key) const;

  LayoutName layout;

 private:
  enum class Wide { leftShift, rightShift, altGr, space, backspace, returnKey };
  Rect placeOfWide(Wide key) const;
  // The wide key's picture at its width on this layout, plain or lit.
  GameFileId widePicture(Wide key, bool lit) const;
  void drawWide(Wide key, bool lit) const;
  void drawKey(std::int32_t key, bool lit) const;

  TextureId picture(GameFileId id) const;

  mutable TextureTable glyphs_;
  // The keyboard's pictures, from GameFileId::keyLittle to keyboardLegend.
  static constexpr std::size_t kPictureCount = 23;
  TextureId pictures_[kPictureCount] = {};
};
