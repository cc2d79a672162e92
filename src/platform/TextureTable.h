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

// Loads the 53 tile and glyph images, in their fixed order, into table.
void fillTextureTable(TextureTable& table);
