// The five layouts' tables: every character of the shipped lists reached by
// its keys, the telling keys in their places, and the fingers.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "base/GlyphSet.h"
#include "base/KeyboardLayout.h"
#include "base/Utf8.h"
#include "data/WordList.h"

namespace {

const char* const kShippedLists[] = {"words.txt", "words-fr.txt", "words-de.txt", "words-es.txt"};

// Reads each list through the game's own WordList, so only what its "default" pool offers is
// counted. The pool holds indices into list.lines, not words. Each word is cut by characterLength,
// so É goes in as one two-byte string, and the set keeps a repeated character once.
std::set<std::string> charactersOfShippedLists() {
  std::set<std::string> out;
  for (const char* name : kShippedLists) {
    std::ifstream in(std::string(VORTLE_ASSET_DIR) + "/" + name, std::ios::binary);
    // Not fatal: a list that does not open is named here and the others are still read.
    EXPECT_TRUE(in) << name;
    WordList list;
    list.readWordList(in);
    const WordPool all = list.pool("default");
    for (std::size_t pick = 0; pick < all.size(); ++pick) {
      const std::string& word = list.lines[static_cast<std::size_t>(all[pick])];
      for (std::size_t at = 0; at < word.size(); at += characterLength(word, at)) {
        out.insert(characterAt(word, at));
      }
    }
  }
  return out;
}

// The text one press gives, before any accent is combined. kSpaceKey is answered first because it
// is no index into layout.keys. A symbol with no text gives an empty string, since a std::string
// must not be built from a null pointer.
std::string textOf(const KeyboardLayout& layout, const KeyPress& press) {
  if (press.key == kSpaceKey) return " ";
  const KeyCap& key = layout.keys[static_cast<std::size_t>(press.key)];
  // AltGr is asked first, so a press with both modifiers reads the AltGr symbol.
  const KeySymbol& symbol = press.altGr ? key.altGr : press.shift ? key.shift : key.plain;
  return symbol.text == nullptr ? std::string() : symbol.text;
}

// What pressing the stroke's keys types, worked out from the table the way
// the system does: a dead key's accent on the letter that follows.
std::string typedBy(const KeyboardLayout& layout, const KeyStroke& stroke) {
  // The letter's own press is read even when a dead key comes before it. For the French Ê that is
  // the key at row 1, column 2, and composed() then puts on it the accent of the dead key at row
  // 1, column 10.
  const std::string letter = textOf(layout, stroke.key);
  if (!stroke.dead) return letter;
  return composed(textOf(layout, *stroke.dead), letter);
}

// The characters no key reaches, layout by layout: letters of the other
// languages that the basic layout has no key or dead key for.
const std::map<LayoutName, std::set<std::string>> kUnreachable{
    {LayoutName::us, {"À", "Á", "Â", "Ä", "È", "É", "Ê", "Ë", "Í", "Î",
                      "Ï", "Ñ", "Ó", "Ô", "Ö", "Ú", "Û", "Ü", "ß", "Œ"}},
    {LayoutName::uk, {"Œ"}},
    {LayoutName::fr, {"Ñ", "Œ"}},
    {LayoutName::de, {"Ñ", "Œ"}},
    {LayoutName::es, {"Œ"}},
};

}  // namespace

TEST(KeyboardLayoutTest, EveryCharacterOfTheShippedListsTypesOnEveryLayoutOrIsListed) {
  const std::set<std::string> characters = charactersOfShippedLists();
  // Stops the test when the lists gave too few characters for the loops below to prove much.
  ASSERT_GT(characters.size(), 40u);
  for (LayoutName name : kAllLayouts) {
    const KeyboardLayout& layout = keyboardLayout(name);
    std::set<std::string> unreachable;
    for (const std::string& character : characters) {
      const std::optional<KeyStroke> stroke = strokeFor(layout, character);
      // A missing stroke is collected, not failed on the spot, so the whole set can be held
      // against kUnreachable at the end.
      if (!stroke) {
        unreachable.insert(character);
        continue;
      }
      // The check goes back from the keys to the character, so a stroke that exists but types
      // something else is caught. capitalOf lets a key whose plain symbol is a small letter stand
      // for the capital. The listed character itself is not raised, so a small letter in a list
      // would fail here.
      EXPECT_EQ(capitalOf(typedBy(layout, *stroke)), character)
          << layoutCode(name) << ": the keys found for " << character << " type something else";
    }
    std::ostringstream list;
    for (const std::string& character : unreachable) list << ' ' << character;
    std::cout << layoutCode(name) << " cannot type:" << (unreachable.empty() ? " nothing" : "")
              << list.str() << "\n";
    // Equality works both ways: a character that becomes reachable fails as surely as one that is
    // lost, and kUnreachable must then change with the table. at() throws for a layout with no
    // entry there, so a new layout needs one, even if empty.
    EXPECT_EQ(unreachable, kUnreachable.at(name)) << layoutCode(name);
  }
}

namespace {

// One character and the exact presses expected for it. Rows count from 0 at the digits down to 3
// at the bottom letters, and columns from 0 at the left.
struct StrokeCase {
  LayoutName layout;
  const char* character;
  std::int32_t row, column;  // the key
  bool shift, altGr;
  // A deadRow of -1 means that no dead key may be used, so rows of the table without one end after
  // altGr.
  std::int32_t deadRow = -1, deadColumn = -1;  // the dead key first, when one is needed
  bool deadShift = false, deadAltGr = false;
};

// Read {fr, "Ë", 1, 2, false, false, 1, 10, true} as Shift with the dead key at row 1, column 10,
// then the key at row 1, column 2 alone.
const StrokeCase kStrokeCases[] = {
    // Letters type as capitals with no Shift, each where its layout puts it.
    {LayoutName::us, "A", 2, 0, false, false},
    {LayoutName::us, "Q", 1, 0, false, false},
    {LayoutName::fr, "A", 1, 0, false, false},
    {LayoutName::fr, "Q", 2, 0, false, false},
    {LayoutName::fr, "M", 2, 9, false, false},
    {LayoutName::fr, "W", 3, 1, false, false},
    {LayoutName::de, "Z", 1, 5, false, false},
    {LayoutName::de, "Y", 3, 1, false, false},
    {LayoutName::uk, "T", 1, 4, false, false},
    // Digits and symbols with the Shift or AltGr their layout needs.
    {LayoutName::us, "!", 0, 1, true, false},
    {LayoutName::us, "#", 0, 3, true, false},
    {LayoutName::us, "1", 0, 1, false, false},
    {LayoutName::fr, "1", 0, 1, true, false},
    {LayoutName::fr, "3", 0, 3, true, false},
    {LayoutName::fr, "!", 3, 10, false, false},
    {LayoutName::fr, "#", 0, 3, false, true},
    {LayoutName::de, "#", 2, 11, false, false},
    {LayoutName::de, "?", 0, 11, true, false},
    {LayoutName::de, "+", 1, 11, false, false},
    {LayoutName::uk, "#", 2, 11, false, false},
    {LayoutName::es, "#", 0, 3, false, true},
    {LayoutName::es, "-", 3, 10, false, false},
    // Accented letters: a key of their own, or a dead key and then the letter.
    {LayoutName::fr, "É", 0, 2, false, false},
    {LayoutName::fr, "À", 0, 10, false, false},
    {LayoutName::fr, "Ê", 1, 2, false, false, 1, 10},
    {LayoutName::fr, "Ë", 1, 2, false, false, 1, 10, true},
    {LayoutName::fr, "Á", 1, 0, false, false, 3, 7, false, true},
    {LayoutName::de, "Ü", 1, 10, false, false},
    {LayoutName::de, "ß", 0, 11, false, false},
    {LayoutName::de, "É", 1, 2, false, false, 0, 12},
    {LayoutName::de, "Ô", 1, 8, false, false, 0, 0},
    {LayoutName::es, "Ñ", 2, 9, false, false},
    {LayoutName::es, "Á", 2, 0, false, false, 2, 10},
    {LayoutName::es, "Ü", 1, 6, false, false, 2, 10, true},
    {LayoutName::uk, "É", 1, 2, false, false, 2, 9, false, true},
};

}  // namespace

TEST(KeyboardLayoutTest, CharactersNeedTheKeysOfTheirLayout) {
  for (const StrokeCase& c : kStrokeCases) {
    const KeyboardLayout& layout = keyboardLayout(c.layout);
    const std::string where = std::string(layoutCode(c.layout)) + " " + c.character;
    const std::optional<KeyStroke> stroke = strokeFor(layout, c.character);
    // Fatal, because the lines below dereference the stroke.
    ASSERT_TRUE(stroke) << where;
    const KeyCap& key = layout.keys[static_cast<std::size_t>(stroke->key.key)];
    EXPECT_EQ(key.row, c.row) << where;
    EXPECT_EQ(key.column, c.column) << where;
    EXPECT_EQ(stroke->key.shift, c.shift) << where;
    EXPECT_EQ(stroke->key.altGr, c.altGr) << where;
    // Checks both directions: a needed dead key must be there, and an unneeded one must not. It is
    // fatal so that the dead key's fields are compared only when the case gives them.
    ASSERT_EQ(stroke->dead.has_value(), c.deadRow >= 0) << where;
    if (!stroke->dead) continue;
    const KeyCap& dead = layout.keys[static_cast<std::size_t>(stroke->dead->key)];
    EXPECT_EQ(dead.row, c.deadRow) << where;
    EXPECT_EQ(dead.column, c.deadColumn) << where;
    EXPECT_EQ(stroke->dead->shift, c.deadShift) << where;
    EXPECT_EQ(stroke->dead->altGr, c.deadAltGr) << where;
  }
}

TEST(KeyboardLayoutTest, SpaceIsTheSpaceBarEverywhere) {
  for (LayoutName name : kAllLayouts) {
    const std::optional<KeyStroke> stroke = strokeFor(keyboardLayout(name), " ");
    ASSERT_TRUE(stroke);
    EXPECT_EQ(stroke->key.key, kSpaceKey);
    EXPECT_FALSE(stroke->key.shift || stroke->key.altGr || stroke->dead);
  }
}

TEST(KeyboardLayoutTest, EachKeyHasOnePlaceAndTheHomeRowItsFingers) {
  for (LayoutName name : kAllLayouts) {
    const KeyboardLayout& layout = keyboardLayout(name);
    std::set<std::pair<int, int>> places;
    // Only the first keyCount entries of keys are looked at.
    for (std::size_t i = 0; i < layout.keyCount; ++i) {
      const KeyCap& key = layout.keys[i];
      // insert reports false in second when the place is already taken, which is how two keys on
      // one spot show up.
      EXPECT_TRUE(places.insert({key.row, key.column}).second)
          << layoutCode(name) << " has two keys at " << int(key.row) << "," << int(key.column);
      EXPECT_NE(key.plain.text, nullptr) << layoutCode(name);
    }
    // Fourteen keys at most on a row: the picture is drawn for no more.
    for (const auto& place : places) EXPECT_LT(place.second, 14);
  }
  // Indexed by the column on row 2. Each index finger has two columns, 3 and 4 on the left, 5 and
  // 6 on the right, and the right little finger has 9 and 10.
  const Finger home[] = {Finger::leftLittle,  Finger::leftRing,    Finger::leftMiddle,
                         Finger::leftIndex,   Finger::leftIndex,   Finger::rightIndex,
                         Finger::rightIndex,  Finger::rightMiddle, Finger::rightRing,
                         Finger::rightLittle, Finger::rightLittle};
  for (std::int32_t column = 0; column < 11; ++column) {
    EXPECT_EQ(fingerAt(2, column), home[column]) << "home row column " << column;
    // The keys above and below go to the same finger.
    EXPECT_EQ(fingerAt(1, column), home[column]) << column;
    // Rows 0 and 3 have one more key at their left end, so their columns run one ahead of the home
    // row. Home column 3 thus goes with column 4 on both, while row 1 needs no shift.
    EXPECT_EQ(fingerAt(0, column + 1), home[column]) << column;
    EXPECT_EQ(fingerAt(3, column + 1), home[column]) << column;
  }
  // Column 0 of rows 3 and 0 is the one the shifted loop never reaches.
  EXPECT_EQ(fingerAt(3, 0), Finger::leftLittle);
  EXPECT_EQ(fingerAt(0, 0), Finger::leftLittle);
  EXPECT_TRUE(isLeftHand(Finger::leftIndex));
  EXPECT_FALSE(isLeftHand(Finger::rightIndex));
}

TEST(KeyboardLayoutTest, NamesAndTheSystemsTellingKeys) {
  // Code and name must turn into each other for every layout. The lookups after this show that the
  // match is exact: capitals and the empty string find nothing.
  for (LayoutName name : kAllLayouts) EXPECT_EQ(layoutNamed(layoutCode(name)), name);
  EXPECT_FALSE(layoutNamed("gb"));
  EXPECT_FALSE(layoutNamed(""));
  EXPECT_FALSE(layoutNamed("US"));
  struct ProbeCase {
    LayoutProbe probe;
    LayoutName layout;
  };
  // US and UK differ here only in the last string, "\\" against "#". German has "#" there too, so
  // that string cannot decide alone. A probe with nothing in it falls back to US.
  const ProbeCase cases[] = {
      {{"q", "y", ";", "\\"}, LayoutName::us},
      {{"'", "f", "s", "\\"}, LayoutName::us},  // Dvorak is drawn as US
      {{"q", "y", ";", "#"}, LayoutName::uk},
      {{"a", "y", "m", "*"}, LayoutName::fr},
      {{"q", "z", "ö", "#"}, LayoutName::de},
      {{"q", "y", "ñ", "ç"}, LayoutName::es},
      {{"", "", "", ""}, LayoutName::us},
  };
  for (const ProbeCase& c : cases) EXPECT_EQ(layoutOfProbe(c.probe), c.layout) << c.probe.rightOfL;
}

TEST(KeyboardLayoutTest, EveryKeyHasTheScancodeOfItsPlace) {
  for (LayoutName name : kAllLayouts) {
    const KeyboardLayout& layout = keyboardLayout(name);
    // Started afresh for each layout: a scancode may recur between layouts but not within one.
    std::set<std::int32_t> seen;
    for (std::size_t i = 0; i < layout.keyCount; ++i) {
      const std::int32_t scancode = scancodeAt(layout.keys[i].row, layout.keys[i].column);
      // Also rejects the -1 that scancodeAt gives for a place without a key.
      EXPECT_GT(scancode, 0) << layoutCode(name) << " key " << i;
      EXPECT_TRUE(seen.insert(scancode).second) << layoutCode(name) << " scancode " << scancode;
    }
  }
  // SDL's numbers for A, Q, 1, the ^ key of AZERTY and the key right of the left Shift.
  EXPECT_EQ(scancodeAt(2, 0), 4);
  EXPECT_EQ(scancodeAt(1, 0), 20);
  EXPECT_EQ(scancodeAt(0, 1), 30);
  EXPECT_EQ(scancodeAt(1, 10), 47);
  EXPECT_EQ(scancodeAt(3, 0), 100);
  // Row 4 lies below the last row and column 12 past the end of row 2, and both must answer -1.
  EXPECT_EQ(scancodeAt(4, 0), -1);
  EXPECT_EQ(scancodeAt(2, 12), -1);
}
