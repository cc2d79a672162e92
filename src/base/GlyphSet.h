#pragma once
// Which characters have a tile of their own, and the capital a typed small
// letter counts as. Plain text, so the word-list checker and the typing agree
// with the texture table without including it.
#include <array>
#include <cstddef>
#include <string>

// The capitals of French, German, Spanish and the other Latin-alphabet lists,
// each a UTF-8 string, row for row with their pictures from
// GameFileId::letterAGrave on. The sharp s has no capital in common use: ß
// is its own tile.
constexpr std::size_t kAccentedCapitalCount = 31;
extern const std::array<const char*, kAccentedCapitalCount> kAccentedCapitals;

// The capital of one character (a UTF-8 string): a to z and the small forms of
// the accented capitals become capitals, the capital sharp s becomes ß;
// anything else is returned as it is.
std::string capitalOf(const std::string& character);

// True for the characters drawn with a tile of their own: A to Z, 0 to 9, the
// space, $ ! # - + % = ? . and the accented capitals.
bool hasTile(const std::string& character);
