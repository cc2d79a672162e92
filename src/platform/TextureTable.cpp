// The glyph and tile-colour textures, and the key each character is found under.
#include "platform/TextureTable.h"

#include <array>
#include <system_error>
#include <utility>

#include "base/GameFiles.h"
#include "base/GlyphSet.h"
#include "platform/TextureLoader.h"

TextureId lookup(TextureTable& table, const std::string& key) {
  // operator[] inserts 0 for a key the table lacks, which is the contract.
  return table[key];
}

std::string glyphKey(char c) {
  switch (c) {
    case ' ':
    case '\t':
    case '\n':
    case '\v':
    case '\f':
    case '\r':
      return std::string();
    default:
      return std::string(1, c);
  }
}

std::string glyphKey(const std::string& character) {
  if (character.size() == 1) return glyphKey(character[0]);
  return character;
}

TextureId findTexture(const TextureTable& table, const std::string& key) {
  const auto found = table.find(key);
  return found == table.end() ? 0 : found->second;
}

namespace {

// The symbols' keys, row for row with their pictures from GameFileId::dollarSign
// on; the space tile sits under "".
const std::array<const char*, 10> kSymbolKeys{{"$", "!", "#", "-", "+", "%", "=", "?", "", "."}};

const std::array<const char*, 7> kTileColours{
    {"red", "blue", "green", "yellow", "purple", "white", "orange"}};

TextureId loadNth(GameFileId first, std::size_t n) {
  return loadTgaTexture(gameFilePath(nthFile(first, n)), nullptr, nullptr);
}

}  // namespace

void fillTextureTable(TextureTable& table) {
  for (std::size_t i = 0; i < kTileColours.size(); ++i) {
    table[kTileColours[i]] = loadNth(GameFileId::redBlock, i);
  }
  for (std::size_t d = 0; d < 10; ++d) {
    table[std::string(1, static_cast<char>('0' + d))] = loadNth(GameFileId::digit0, d);
  }
  for (std::size_t letter = 0; letter < 26; ++letter) {
    table[std::string(1, static_cast<char>('A' + letter))] = loadNth(GameFileId::letterA, letter);
  }
  for (std::size_t i = 0; i < kSymbolKeys.size(); ++i) {
    table[kSymbolKeys[i]] = loadNth(GameFileId::dollarSign, i);
  }
  // A folder made before these tiles existed must start and play as it always
  // did: no message and no key for a tile it lacks, so an accented letter
  // shows white like any character without a tile. A tile that is there but
  // broken is reported as any picture is.
  for (std::size_t i = 0; i < kAccentedCapitalCount; ++i) {
    const TextureId tile =
        loadOptionalTgaTexture(gameFilePath(nthFile(GameFileId::letterAGrave, i)));
    if (tile != 0) table[kAccentedCapitals[i]] = tile;
  }
  const std::pair<const char*, GameFileId> marks[] = {{kLitLetterKey, GameFileId::litLetter},
                                                      {kWrongLetterKey, GameFileId::wrongLetter}};
  for (const auto& [key, file] : marks) {
    const TextureId mark = loadOptionalTgaTexture(gameFilePath(file));
    if (mark != 0) table[key] = mark;
  }
}
