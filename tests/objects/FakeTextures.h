#pragma once
// A texture table whose ids say what they are, so the draw record reads back:
// tile colours 101-107, letters 201-226 (A-Z), digits 300-309, the space tile
// (empty key) 400 and the other symbols 401-409. No pictures are loaded.
#include <string>

#include "platform/TextureTable.h"

inline TextureTable fakeTextureTable() {
  TextureTable table;
  const char* const colours[] = {"red", "blue", "green", "yellow", "purple", "white", "orange"};
  TextureId id = 101;
  for (const char* colour : colours) table[colour] = id++;
  for (char letter = 'A'; letter <= 'Z'; ++letter)
    table[std::string(1, letter)] = 201 + (letter - 'A');
  for (char digit = '0'; digit <= '9'; ++digit) table[std::string(1, digit)] = 300 + (digit - '0');
  table[""] = 400;
  id = 401;
  for (const char* symbol : {"$", "!", "#", "-", "+", "%", "=", "?", "."}) table[symbol] = id++;
  return table;
}

// The fake id of one character's tile, 0 for a character the table lacks.
inline TextureId fakeGlyph(char c) {
  const TextureTable table = fakeTextureTable();
  const auto found = table.find(glyphKey(c));
  return found == table.end() ? 0 : found->second;
}
