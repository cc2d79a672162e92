// The five layouts' keys, their fingers, and the keys a character needs.
#include "base/KeyboardLayout.h"

#include <iterator>

#include "base/GlyphSet.h"

namespace {

// Each layout as the X keyboard extension's basic variant of it types on a
// 105-key board (104 for us), the third level taken by the right Alt.
const KeyCap kUsKeys[] = {
    {0, 0, {"`"}, {"~"}, {}},   {0, 1, {"1"}, {"!"}, {}},   {0, 2, {"2"}, {"@"}, {}},
    {0, 3, {"3"}, {"#"}, {}},   {0, 4, {"4"}, {"$"}, {}},   {0, 5, {"5"}, {"%"}, {}},
    {0, 6, {"6"}, {"^"}, {}},   {0, 7, {"7"}, {"&"}, {}},   {0, 8, {"8"}, {"*"}, {}},
    {0, 9, {"9"}, {"("}, {}},   {0, 10, {"0"}, {")"}, {}},  {0, 11, {"-"}, {"_"}, {}},
    {0, 12, {"="}, {"+"}, {}},  {1, 0, {"q"}, {"Q"}, {}},   {1, 1, {"w"}, {"W"}, {}},
    {1, 2, {"e"}, {"E"}, {}},   {1, 3, {"r"}, {"R"}, {}},   {1, 4, {"t"}, {"T"}, {}},
    {1, 5, {"y"}, {"Y"}, {}},   {1, 6, {"u"}, {"U"}, {}},   {1, 7, {"i"}, {"I"}, {}},
    {1, 8, {"o"}, {"O"}, {}},   {1, 9, {"p"}, {"P"}, {}},   {1, 10, {"["}, {"{"}, {}},
    {1, 11, {"]"}, {"}"}, {}},  {1, 12, {"\\"}, {"|"}, {}}, {2, 0, {"a"}, {"A"}, {}},
    {2, 1, {"s"}, {"S"}, {}},   {2, 2, {"d"}, {"D"}, {}},   {2, 3, {"f"}, {"F"}, {}},
    {2, 4, {"g"}, {"G"}, {}},   {2, 5, {"h"}, {"H"}, {}},   {2, 6, {"j"}, {"J"}, {}},
    {2, 7, {"k"}, {"K"}, {}},   {2, 8, {"l"}, {"L"}, {}},   {2, 9, {";"}, {":"}, {}},
    {2, 10, {"'"}, {"\""}, {}}, {3, 1, {"z"}, {"Z"}, {}},   {3, 2, {"x"}, {"X"}, {}},
    {3, 3, {"c"}, {"C"}, {}},   {3, 4, {"v"}, {"V"}, {}},   {3, 5, {"b"}, {"B"}, {}},
    {3, 6, {"n"}, {"N"}, {}},   {3, 7, {"m"}, {"M"}, {}},   {3, 8, {","}, {"<"}, {}},
    {3, 9, {"."}, {">"}, {}},   {3, 10, {"/"}, {"?"}, {}},
};
// Unlike the US table it has the key left of Z (row 3, column 0) and one more beside Return (row
// 2, column 11), but none at row 1, column 12: 48 keys against 47. Its dead keys all sit on the
// AltGr level, so É takes AltGr and the ; key, then E; the plain ` at row 0 is not dead and types
// itself.
const KeyCap kUkKeys[] = {
    {0, 0, {"`"}, {"¬"}, {"|"}},        {0, 1, {"1"}, {"!"}, {}},
    {0, 2, {"2"}, {"\""}, {"²"}},       {0, 3, {"3"}, {"£"}, {}},
    {0, 4, {"4"}, {"$"}, {"€"}},        {0, 5, {"5"}, {"%"}, {}},
    {0, 6, {"6"}, {"^"}, {}},           {0, 7, {"7"}, {"&"}, {"{"}},
    {0, 8, {"8"}, {"*"}, {"["}},        {0, 9, {"9"}, {"("}, {"]"}},
    {0, 10, {"0"}, {")"}, {"}"}},       {0, 11, {"-"}, {"_"}, {"\\"}},
    {0, 12, {"="}, {"+"}, {}},          {1, 0, {"q"}, {"Q"}, {"@"}},
    {1, 1, {"w"}, {"W"}, {}},           {1, 2, {"e"}, {"E"}, {}},
    {1, 3, {"r"}, {"R"}, {}},           {1, 4, {"t"}, {"T"}, {}},
    {1, 5, {"y"}, {"Y"}, {}},           {1, 6, {"u"}, {"U"}, {}},
    {1, 7, {"i"}, {"I"}, {}},           {1, 8, {"o"}, {"O"}, {"ø"}},
    {1, 9, {"p"}, {"P"}, {}},           {1, 10, {"["}, {"{"}, {"¨", true}},
    {1, 11, {"]"}, {"}"}, {"~", true}}, {2, 0, {"a"}, {"A"}, {"æ"}},
    {2, 1, {"s"}, {"S"}, {"ß"}},        {2, 2, {"d"}, {"D"}, {}},
    {2, 3, {"f"}, {"F"}, {}},           {2, 4, {"g"}, {"G"}, {}},
    {2, 5, {"h"}, {"H"}, {}},           {2, 6, {"j"}, {"J"}, {}},
    {2, 7, {"k"}, {"K"}, {}},           {2, 8, {"l"}, {"L"}, {}},
    {2, 9, {";"}, {":"}, {"´", true}},  {2, 10, {"'"}, {"@"}, {"^", true}},
    {2, 11, {"#"}, {"~"}, {"`", true}}, {3, 0, {"\\"}, {"|"}, {"|"}},
    {3, 1, {"z"}, {"Z"}, {}},           {3, 2, {"x"}, {"X"}, {}},
    {3, 3, {"c"}, {"C"}, {}},           {3, 4, {"v"}, {"V"}, {}},
    {3, 5, {"b"}, {"B"}, {}},           {3, 6, {"n"}, {"N"}, {}},
    {3, 7, {"m"}, {"M"}, {"µ"}},        {3, 8, {","}, {"<"}, {}},
    {3, 9, {"."}, {">"}, {"·"}},        {3, 10, {"/"}, {"?"}, {}},
};
// The digits are on the Shift level, so "1" needs Shift, while é, è, ç, à and ù are plain keys of
// their own. Both ~ symbols here are ordinary ones, and no dead ~ exists, so strokeFor finds
// nothing for Ñ.
const KeyCap kFrKeys[] = {
    {0, 0, {"²"}, {"~"}, {"¬"}},        {0, 1, {"&"}, {"1"}, {}},
    {0, 2, {"é"}, {"2"}, {"~"}},        {0, 3, {"\""}, {"3"}, {"#"}},
    {0, 4, {"'"}, {"4"}, {"{"}},        {0, 5, {"("}, {"5"}, {"["}},
    {0, 6, {"-"}, {"6"}, {"|"}},        {0, 7, {"è"}, {"7"}, {"`"}},
    {0, 8, {"_"}, {"8"}, {"\\"}},       {0, 9, {"ç"}, {"9"}, {"^"}},
    {0, 10, {"à"}, {"0"}, {"@"}},       {0, 11, {")"}, {"°"}, {"]"}},
    {0, 12, {"="}, {"+"}, {"}"}},       {1, 0, {"a"}, {"A"}, {"æ"}},
    {1, 1, {"z"}, {"Z"}, {}},           {1, 2, {"e"}, {"E"}, {"€"}},
    {1, 3, {"r"}, {"R"}, {}},           {1, 4, {"t"}, {"T"}, {}},
    {1, 5, {"y"}, {"Y"}, {}},           {1, 6, {"u"}, {"U"}, {}},
    {1, 7, {"i"}, {"I"}, {}},           {1, 8, {"o"}, {"O"}, {"ø"}},
    {1, 9, {"p"}, {"P"}, {}},           {1, 10, {"^", true}, {"¨", true}, {"¨", true}},
    {1, 11, {"$"}, {"£"}, {"¤"}},       {2, 0, {"q"}, {"Q"}, {"@"}},
    {2, 1, {"s"}, {"S"}, {"ß"}},        {2, 2, {"d"}, {"D"}, {}},
    {2, 3, {"f"}, {"F"}, {}},           {2, 4, {"g"}, {"G"}, {}},
    {2, 5, {"h"}, {"H"}, {}},           {2, 6, {"j"}, {"J"}, {}},
    {2, 7, {"k"}, {"K"}, {}},           {2, 8, {"l"}, {"L"}, {}},
    {2, 9, {"m"}, {"M"}, {"µ"}},        {2, 10, {"ù"}, {"%"}, {"^", true}},
    {2, 11, {"*"}, {"µ"}, {"`", true}}, {3, 0, {"<"}, {">"}, {"|"}},
    {3, 1, {"w"}, {"W"}, {}},           {3, 2, {"x"}, {"X"}, {}},
    {3, 3, {"c"}, {"C"}, {}},           {3, 4, {"v"}, {"V"}, {}},
    {3, 5, {"b"}, {"B"}, {}},           {3, 6, {"n"}, {"N"}, {}},
    {3, 7, {","}, {"?"}, {"´", true}},  {3, 8, {";"}, {"."}, {}},
    {3, 9, {":"}, {"/"}, {"·"}},        {3, 10, {"!"}, {"§"}, {}},
};
// Y and Z change places against the US table, and ß, Ü, Ö and Ä have their own keys. The ~ is not
// dead here either, so Ñ cannot be made.
const KeyCap kDeKeys[] = {
    {0, 0, {"^", true}, {"°"}, {}},
    {0, 1, {"1"}, {"!"}, {}},
    {0, 2, {"2"}, {"\""}, {"²"}},
    {0, 3, {"3"}, {"§"}, {}},
    {0, 4, {"4"}, {"$"}, {}},
    {0, 5, {"5"}, {"%"}, {}},
    {0, 6, {"6"}, {"&"}, {"¬"}},
    {0, 7, {"7"}, {"/"}, {"{"}},
    {0, 8, {"8"}, {"("}, {"["}},
    {0, 9, {"9"}, {")"}, {"]"}},
    {0, 10, {"0"}, {"="}, {"}"}},
    {0, 11, {"ß"}, {"?"}, {"\\"}},
    {0, 12, {"´", true}, {"`", true}, {}},
    {1, 0, {"q"}, {"Q"}, {"@"}},
    {1, 1, {"w"}, {"W"}, {}},
    {1, 2, {"e"}, {"E"}, {"€"}},
    {1, 3, {"r"}, {"R"}, {}},
    {1, 4, {"t"}, {"T"}, {}},
    {1, 5, {"z"}, {"Z"}, {}},
    {1, 6, {"u"}, {"U"}, {}},
    {1, 7, {"i"}, {"I"}, {}},
    {1, 8, {"o"}, {"O"}, {"ø"}},
    {1, 9, {"p"}, {"P"}, {}},
    {1, 10, {"ü"}, {"Ü"}, {"¨", true}},
    {1, 11, {"+"}, {"*"}, {"~"}},
    {2, 0, {"a"}, {"A"}, {"æ"}},
    {2, 1, {"s"}, {"S"}, {}},
    {2, 2, {"d"}, {"D"}, {}},
    {2, 3, {"f"}, {"F"}, {}},
    {2, 4, {"g"}, {"G"}, {}},
    {2, 5, {"h"}, {"H"}, {}},
    {2, 6, {"j"}, {"J"}, {}},
    {2, 7, {"k"}, {"K"}, {}},
    {2, 8, {"l"}, {"L"}, {}},
    {2, 9, {"ö"}, {"Ö"}, {}},
    {2, 10, {"ä"}, {"Ä"}, {"^", true}},
    {2, 11, {"#"}, {"'"}, {}},
    {3, 0, {"<"}, {">"}, {"|"}},
    {3, 1, {"y"}, {"Y"}, {}},
    {3, 2, {"x"}, {"X"}, {}},
    {3, 3, {"c"}, {"C"}, {}},
    {3, 4, {"v"}, {"V"}, {}},
    {3, 5, {"b"}, {"B"}, {}},
    {3, 6, {"n"}, {"N"}, {}},
    {3, 7, {"m"}, {"M"}, {"µ"}},
    {3, 8, {","}, {";"}, {"·"}},
    {3, 9, {"."}, {":"}, {}},
    {3, 10, {"-"}, {"_"}, {}},
};
// Ñ and Ç have their own keys. The ~ on AltGr and 4 types itself, while the one on AltGr and Ñ is
// dead; only the second can start a composition such as Ã.
const KeyCap kEsKeys[] = {
    {0, 0, {"º"}, {"ª"}, {"\\"}},      {0, 1, {"1"}, {"!"}, {"|"}},
    {0, 2, {"2"}, {"\""}, {"@"}},      {0, 3, {"3"}, {"·"}, {"#"}},
    {0, 4, {"4"}, {"$"}, {"~"}},       {0, 5, {"5"}, {"%"}, {}},
    {0, 6, {"6"}, {"&"}, {"¬"}},       {0, 7, {"7"}, {"/"}, {"{"}},
    {0, 8, {"8"}, {"("}, {"["}},       {0, 9, {"9"}, {")"}, {"]"}},
    {0, 10, {"0"}, {"="}, {"}"}},      {0, 11, {"'"}, {"?"}, {"\\"}},
    {0, 12, {"¡"}, {"¿"}, {}},         {1, 0, {"q"}, {"Q"}, {"@"}},
    {1, 1, {"w"}, {"W"}, {}},          {1, 2, {"e"}, {"E"}, {"€"}},
    {1, 3, {"r"}, {"R"}, {}},          {1, 4, {"t"}, {"T"}, {}},
    {1, 5, {"y"}, {"Y"}, {}},          {1, 6, {"u"}, {"U"}, {}},
    {1, 7, {"i"}, {"I"}, {}},          {1, 8, {"o"}, {"O"}, {"ø"}},
    {1, 9, {"p"}, {"P"}, {}},          {1, 10, {"`", true}, {"^", true}, {"["}},
    {1, 11, {"+"}, {"*"}, {"]"}},      {2, 0, {"a"}, {"A"}, {"æ"}},
    {2, 1, {"s"}, {"S"}, {"ß"}},       {2, 2, {"d"}, {"D"}, {}},
    {2, 3, {"f"}, {"F"}, {}},          {2, 4, {"g"}, {"G"}, {}},
    {2, 5, {"h"}, {"H"}, {}},          {2, 6, {"j"}, {"J"}, {}},
    {2, 7, {"k"}, {"K"}, {}},          {2, 8, {"l"}, {"L"}, {}},
    {2, 9, {"ñ"}, {"Ñ"}, {"~", true}}, {2, 10, {"´", true}, {"¨", true}, {"{"}},
    {2, 11, {"ç"}, {"Ç"}, {"}"}},      {3, 0, {"<"}, {">"}, {"|"}},
    {3, 1, {"z"}, {"Z"}, {}},          {3, 2, {"x"}, {"X"}, {}},
    {3, 3, {"c"}, {"C"}, {}},          {3, 4, {"v"}, {"V"}, {}},
    {3, 5, {"b"}, {"B"}, {}},          {3, 6, {"n"}, {"N"}, {}},
    {3, 7, {"m"}, {"M"}, {"µ"}},       {3, 8, {","}, {";"}, {}},
    {3, 9, {"."}, {":"}, {"·"}},       {3, 10, {"-"}, {"_"}, {}},
};

// Takes the count from the table itself, so adding or removing a key needs no number changed
// elsewhere.
constexpr std::size_t countOf(const KeyCap* begin, const KeyCap* end) {
  return static_cast<std::size_t>(end - begin);
}

// keyboardLayout uses a LayoutName's value as the index here, so the rows must keep the order of
// that enum's values.
const std::array<KeyboardLayout, kLayoutCount> kLayouts{{
    {LayoutName::us, kUsKeys, countOf(std::begin(kUsKeys), std::end(kUsKeys))},
    {LayoutName::uk, kUkKeys, countOf(std::begin(kUkKeys), std::end(kUkKeys))},
    {LayoutName::fr, kFrKeys, countOf(std::begin(kFrKeys), std::end(kFrKeys))},
    {LayoutName::de, kDeKeys, countOf(std::begin(kDeKeys), std::end(kDeKeys))},
    {LayoutName::es, kEsKeys, countOf(std::begin(kEsKeys), std::end(kEsKeys))},
}};

// Indexed by LayoutName's value like kLayouts, so both must keep the same order. layoutNamed
// compares against these exact small-letter spellings.
constexpr std::array<const char*, kLayoutCount> kLayoutCodes{"us", "uk", "fr", "de", "es"};

// What the dead keys of the five layouts make of the letters they mark.
struct Composition {
  // Must be spelled exactly as the dead key's text in the layout tables, since composed compares
  // the strings as they are.
  const char* accent;
  const char* letter;
  const char* result;
};
// Small letters only: deadKeyThenKey pairs accents with the plain level of the keys, and raises
// the result to its capital afterwards. A capital letter finds no pair here.
const Composition kCompositions[] = {
    {"^", "a", "â"}, {"^", "e", "ê"}, {"^", "i", "î"}, {"^", "o", "ô"}, {"^", "u", "û"},
    {"¨", "a", "ä"}, {"¨", "e", "ë"}, {"¨", "i", "ï"}, {"¨", "o", "ö"}, {"¨", "u", "ü"},
    {"¨", "y", "ÿ"}, {"´", "a", "á"}, {"´", "e", "é"}, {"´", "i", "í"}, {"´", "o", "ó"},
    {"´", "u", "ú"}, {"´", "y", "ý"}, {"`", "a", "à"}, {"`", "e", "è"}, {"`", "i", "ì"},
    {"`", "o", "ò"}, {"`", "u", "ù"}, {"~", "a", "ã"}, {"~", "n", "ñ"}, {"~", "o", "õ"},
};

// Scancodes row by row from each row's first key (see KeyCap), as USB numbers
// them: on row 3, 100 is the key a US keyboard lacks, and the key left of
// Return (49) is the backslash key right of ] on a US one.
constexpr std::int32_t kRowScancodes[kTypingRows][13] = {
    {53, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 45, 46},
    {20, 26, 8, 21, 23, 28, 24, 12, 18, 19, 47, 48, 49},
    {4, 22, 7, 9, 10, 11, 13, 14, 15, 51, 52, 49, -1},
    {100, 29, 27, 6, 25, 5, 17, 16, 54, 55, 56, -1, -1},
};

// The column a key would have in the letter rows, so that one rule gives
// every row its fingers: 0 is under the left little finger's letter (Q or A).
std::int32_t letterColumn(std::int32_t row, std::int32_t column) {
  // The number and bottom rows count one extra key at their left end, ahead of 1 and Z. Taking one
  // off puts 1, Q, A and Z all at 0; the key left of 1 becomes -1.
  return row == 0 || row == 3 ? column - 1 : column;
}

// The capital must already have gone through capitalOf, as only the key's side is raised here. The
// null test comes first because a level that types nothing has no text to build a string from. A
// dead key is refused since pressing it alone does not give its character.
bool typesCharacter(const KeySymbol& symbol, const std::string& capital) {
  return symbol.text != nullptr && !symbol.dead && capitalOf(symbol.text) == capital;
}

// The result refers into the key passed in, so that key must outlive it; the callers pass rows of
// the static tables.
const KeySymbol& levelOf(const KeyCap& key, std::int32_t level) {
  return level == 0 ? key.plain : level == 1 ? key.shift : key.altGr;
}

// The key is its index in the layout's table, not a scancode. Level 0 sets neither flag, and no
// level asks for Shift and AltGr together.
KeyPress pressAt(std::size_t key, std::int32_t level) {
  return KeyPress{static_cast<std::int32_t>(key), level == 1, level == 2};
}

// Plain, Shift and AltGr, as levelOf and pressAt number them.
constexpr std::int32_t kLevels = 3;

// The level is the outer loop, so any plain key wins over a Shift one, and Shift over AltGr: "@"
// on the UK layout gives Shift and ', not AltGr and Q. Within a level the first key in the table
// wins. As small letters count as their capitals, "A" is found on the plain level and never asks
// for Shift.
std::optional<KeyStroke> keyAlone(const KeyboardLayout& layout, const std::string& capital) {
  for (std::int32_t level = 0; level < kLevels; ++level) {
    for (std::size_t key = 0; key < layout.keyCount; ++key) {
      if (typesCharacter(levelOf(layout.keys[key], level), capital)) {
        return KeyStroke{std::nullopt, pressAt(key, level)};
      }
    }
  }
  return std::nullopt;
}

// Tries each dead key with each plain letter until the composed character has the wanted capital.
// For Ê on the French layout, the dead ^ (index 23) with A makes â, with Z nothing, with E (index
// 15) ê, whose capital matches: the strokes are 23, then 15. The order of levels applies to the
// accent; the letter is always pressed without Shift or AltGr.
std::optional<KeyStroke> deadKeyThenKey(const KeyboardLayout& layout, const std::string& capital) {
  for (std::int32_t level = 0; level < kLevels; ++level) {
    for (std::size_t dead = 0; dead < layout.keyCount; ++dead) {
      const KeySymbol& accent = levelOf(layout.keys[dead], level);
      if (!accent.dead) continue;
      for (std::size_t key = 0; key < layout.keyCount; ++key) {
        const KeySymbol& letter = layout.keys[key].plain;
        if (letter.text == nullptr || letter.dead) continue;
        const std::string made = composed(accent.text, letter.text);
        // An empty result means the accent does not mark this letter. Without that test an empty
        // character would match the first such pair.
        if (!made.empty() && capitalOf(made) == capital) {
          return KeyStroke{pressAt(dead, level), pressAt(key, 0)};
        }
      }
    }
  }
  // The US table has no dead keys, so its accented letters all end here.
  return std::nullopt;
}

}  // namespace

// The reverse of layoutCode. The match is exact, so "US" or an empty name gives no layout.
std::optional<LayoutName> layoutNamed(const std::string& name) {
  for (LayoutName layout : kAllLayouts) {
    if (name == layoutCode(layout)) return layout;
  }
  return std::nullopt;
}

const char* layoutCode(LayoutName layout) {
  return kLayoutCodes[static_cast<std::size_t>(layout)];
}

// The order matters: the German table has # beside Return just as the UK one has, so the z left of
// U must be tested before it. A probe that matches none of the four counts as US.
LayoutName layoutOfProbe(const LayoutProbe& probe) {
  if (probe.besideTab == "a") return LayoutName::fr;
  if (probe.leftOfU == "z") return LayoutName::de;
  if (probe.rightOfL == "ñ") return LayoutName::es;
  if (probe.besideReturn == "#") return LayoutName::uk;
  return LayoutName::us;
}

// Rests on the enum's order: the left hand's fingers must be declared before the thumb. The thumb
// itself gives false.
bool isLeftHand(Finger finger) {
  return finger < Finger::thumb;
}

// Returns the shared static row, not a copy, so the reference stays good for the whole run.
const KeyboardLayout& keyboardLayout(LayoutName layout) {
  return kLayouts[static_cast<std::size_t>(layout)];
}

// Each index finger covers two columns, the others one, apart from the little fingers. On the US
// layout B (row 3, column 5) counts as column 4 and goes to the left index finger, N beside it as
// 5 and to the right one.
Finger fingerAt(std::int32_t row, std::int32_t column) {
  switch (letterColumn(row, column)) {
    case 1:
      return Finger::leftRing;
    case 2:
      return Finger::leftMiddle;
    case 3:
    case 4:
      return Finger::leftIndex;
    case 5:
    case 6:
      return Finger::rightIndex;
    case 7:
      return Finger::rightMiddle;
    case 8:
      return Finger::rightRing;
    default:
      // The little fingers take everything outside columns 1 to 8: the key left of 1 (-1) goes to
      // the left hand, ] (11) to the right. Positions are not checked against a layout.
      return letterColumn(row, column) <= 0 ? Finger::leftLittle : Finger::rightLittle;
  }
}

std::int32_t scancodeAt(std::int32_t row, std::int32_t column) {
  // The caller gets -1 both for a position outside the grid and for a gap within it, such as row
  // 2, column 12.
  if (row < 0 || row >= kTypingRows || column < 0 || column >= 13) return -1;
  return kRowScancodes[row][column];
}

// One key is preferred to two: É on the French layout is the é key alone, on the Spanish one the
// dead ´ and then E. The result is empty when the layout can type the character neither way, so
// callers must test it.
std::optional<KeyStroke> strokeFor(const KeyboardLayout& layout, const std::string& character) {
  // The layout tables hold no space, so it has to be answered before the search; a default
  // KeyPress stands for it.
  if (character == " ") return KeyStroke{std::nullopt, KeyPress{}};
  const std::string capital = capitalOf(character);
  if (auto alone = keyAlone(layout, capital)) return alone;
  return deadKeyThenKey(layout, capital);
}

// Gives an empty string for a pair that is not in the table, such as ^ with z; deadKeyThenKey
// relies on that to pass over it.
std::string composed(const std::string& accent, const std::string& letter) {
  for (const Composition& pair : kCompositions) {
    if (accent == pair.accent && letter == pair.letter) return pair.result;
  }
  return std::string();
}
