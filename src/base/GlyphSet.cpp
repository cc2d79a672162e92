// The characters with tiles, and small letters to the capitals they count as.
#include "base/GlyphSet.h"

#include <cstring>

// Folds one UTF-8 character to its capital and tells which characters have a tile, by linear
// search over two small tables that share row numbers. capitalOf finds a small letter in one table
// and returns the capital in the same row of the other. hasTile looks only at the capitals, so é
// passes only once capitalOf has made it É. ß must stay the last row, since capitalOf returns the
// last entry for the capital sharp s.
const std::array<const char*, kAccentedCapitalCount> kAccentedCapitals{{
    "À", "Á", "Â", "Ã", "Ä", "Å", "Æ", "Ç", "È", "É", "Ê", "Ë", "Ì", "Í", "Î", "Ï",
    "Ñ", "Ò", "Ó", "Ô", "Õ", "Ö", "Ø", "Ù", "Ú", "Û", "Ü", "Ý", "Ÿ", "Œ", "ß",
}};

namespace {

// The small form of each accented capital, row for row; ß is both.
const std::array<const char*, kAccentedCapitalCount> kAccentedSmall{{
    "à", "á", "â", "ã", "ä", "å", "æ", "ç", "è", "é", "ê", "ë", "ì", "í", "î", "ï",
    "ñ", "ò", "ó", "ô", "õ", "ö", "ø", "ù", "ú", "û", "ü", "ý", "ÿ", "œ", "ß",
}};

constexpr const char* kCapitalSharpS = "ẞ";
constexpr const char* kSymbolsWithTiles = "$!#-+%=?.";

}  // namespace

std::string capitalOf(const std::string& character) {
  if (character.size() == 1) {
    const char c = character[0];
    if (c >= 'a' && c <= 'z') return std::string(1, static_cast<char>(c - 'a' + 'A'));
    return character;
  }
  if (character == kCapitalSharpS) return kAccentedCapitals.back();
  for (std::size_t i = 0; i < kAccentedCapitalCount; ++i) {
    if (character == kAccentedSmall[i]) return kAccentedCapitals[i];
  }
  return character;
}

bool hasTile(const std::string& character) {
  if (character.size() == 1) {
    const char c = character[0];
    // strchr also finds the zero that ends the symbol string, so without the '\0' test a zero byte
    // would count as having a tile.
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
           (c != '\0' && std::strchr(kSymbolsWithTiles, c) != nullptr);
  }
  for (const char* capital : kAccentedCapitals) {
    if (character == capital) return true;
  }
  return false;
}
