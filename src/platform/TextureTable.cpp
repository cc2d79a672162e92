#include "platform/TextureTable.h"

#include <array>
#include <utility>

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

namespace {

// Symbols whose file names are spelled out; the space tile sits under "".
const std::array<std::pair<const char*, const char*>, 10> kSymbolFiles{{
    {"$", "images/dollarsign.tga"},
    {"!", "images/exclamation.tga"},
    {"#", "images/hashtag.tga"},
    {"-", "images/minussign.tga"},
    {"+", "images/plussign.tga"},
    {"%", "images/percentsign.tga"},
    {"=", "images/equal.tga"},
    {"?", "images/question.tga"},
    {"", "images/space.tga"},
    {".", "images/period.tga"},
}};

const std::array<const char*, 7> kTileColours{
    {"red", "blue", "green", "yellow", "purple", "white", "orange"}};

}  // namespace

void fillTextureTable(TextureTable& table) {
  for (const char* colour : kTileColours) {
    table[colour] =
        loadTgaTexture(std::string("images/") + colour + "_block.tga", nullptr, nullptr);
  }
  for (char d = '0'; d <= '9'; ++d) {
    table[std::string(1, d)] =
        loadTgaTexture(std::string("images/num") + d + ".tga", nullptr, nullptr);
  }
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const char file = static_cast<char>(letter - 'A' + 'a');
    table[std::string(1, letter)] =
        loadTgaTexture(std::string("images/") + file + ".tga", nullptr, nullptr);
  }
  for (const auto& [key, file] : kSymbolFiles) table[key] = loadTgaTexture(file, nullptr, nullptr);
}
