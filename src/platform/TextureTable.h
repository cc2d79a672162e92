#pragma once
#include <map>
#include <string>

#include "platform/Draw.h"

// Short key -> texture: the seven tile colours and the glyphs. Falling words,
// the input line and the score bar each keep their own copy.
using TextureTable = std::map<std::string, TextureId>;

// The texture under key; a missing key is added to this table with 0.
TextureId lookup(TextureTable& table, const std::string& key);

// The key of one character: whitespace gives the empty key (the space tile),
// anything else the one-character string.
std::string glyphKey(char c);
// The same for one character of UTF-8 text (a whole sequence, or a stray byte).
std::string glyphKey(const std::string& character);

// Loads the 53 tile and glyph images, in their fixed order, into table, then
// the accented capitals' tiles that the picture folder holds.
void fillTextureTable(TextureTable& table);
