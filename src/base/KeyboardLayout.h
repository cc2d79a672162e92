#pragma once
// The five keyboard layouts the game draws: where each key is, what it types
// plain, with Shift and with AltGr, which finger presses it, and the keys a
// character needs. Plain tables, so the picture, the lit key and the tests
// agree without a window.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

enum class LayoutName { us, uk, fr, de, es };
constexpr std::size_t kLayoutCount = 5;
constexpr std::array<LayoutName, kLayoutCount> kAllLayouts{
    LayoutName::us, LayoutName::uk, LayoutName::fr, LayoutName::de, LayoutName::es};

// "us", "uk", "fr", "de", "es": the names --keyboard and ?keyboard= take.
std::optional<LayoutName> layoutNamed(const std::string& name);
const char* layoutCode(LayoutName layout);

// What a system's own layout types on four telling keys, unshifted, in
// UTF-8: the key right of Tab, the key left of U, the key right of L and the
// key left of Return (on a US keyboard: q, y, ; and \). AZERTY puts a there,
// QWERTZ z, a Spanish keyboard ñ, a British one #; anything else is us.
struct LayoutProbe {
  std::string besideTab;
  std::string leftOfU;
  std::string rightOfL;
  std::string besideReturn;
};
LayoutName layoutOfProbe(const LayoutProbe& probe);

// Hands and fingers. Thumbs share one: they only press Space and AltGr.
enum class Finger {
  leftLittle,
  leftRing,
  leftMiddle,
  leftIndex,
  thumb,
  rightIndex,
  rightMiddle,
  rightRing,
  rightLittle
};
constexpr std::size_t kFingerCount = 9;
bool isLeftHand(Finger finger);

// One level of a key: what it types (UTF-8, null for nothing), or the accent
// of a dead key, which types nothing and marks the next letter.
struct KeySymbol {
  const char* text = nullptr;
  bool dead = false;
};

// A key that types: its row (0 digits, 1 the row right of Tab, 2 the home
// row, 3 the row above Space) and its column from the row's first key. Row 3
// starts with the key right of the left Shift on a British or European
// keyboard, which a US one lacks, so there Z is column 1 on every layout.
struct KeyCap {
  std::int8_t row;
  std::int8_t column;
  KeySymbol plain;
  KeySymbol shift;
  KeySymbol altGr;
};

struct KeyboardLayout {
  LayoutName name;
  const KeyCap* keys;
  std::size_t keyCount;
};
const KeyboardLayout& keyboardLayout(LayoutName layout);

constexpr std::int32_t kTypingRows = 4;
// The key's scancode (the USB keyboard usage SDL numbers keys by), which
// names the place whatever the layout: 20 is the key right of Tab. -1 for
// no key there.
std::int32_t scancodeAt(std::int32_t row, std::int32_t column);
// Which finger presses a key of the four typing rows, by its place alone.
Finger fingerAt(std::int32_t row, std::int32_t column);

// The key one character needs on a layout: a key of the table (or Space),
// with Shift or AltGr held.
constexpr std::int32_t kSpaceKey = -1;
struct KeyPress {
  std::int32_t key = kSpaceKey;  // index into KeyboardLayout::keys, or kSpaceKey
  bool shift = false;
  bool altGr = false;
};
// Everything a character needs, in order: the dead key first where it has one.
struct KeyStroke {
  std::optional<KeyPress> dead;
  KeyPress key;
};

// How a character of a word is typed on the layout, or nothing when no key
// and no dead key reaches it. A key types a word's character when the
// capital of what it types is that character, so a letter needs no Shift.
// Keys alone come before dead keys, and plain before Shift before AltGr.
std::optional<KeyStroke> strokeFor(const KeyboardLayout& layout, const std::string& character);

// The letter a dead key's accent makes of a plain letter (both small, UTF-8);
// empty when the pair makes none.
std::string composed(const std::string& accent, const std::string& letter);
