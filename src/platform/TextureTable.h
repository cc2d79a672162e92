#pragma once
#include <map>
#include <string>

#include "platform/Draw.h"

// Short key -> texture: the seven tile colours and the glyphs. Falling words,
// the input line and the score bar each keep their own copy.
using TextureTable = std::map<std::string, TextureId>;

// The marks drawn under typed letters, kept in the table under keys no
// character has: a typed letter of a falling word (lit) and a letter of the
// input line from where the typed text went wrong. A folder made before them
// leaves them out, and nothing is marked.
constexpr const char* kLitLetterKey = "lit";
constexpr const char* kWrongLetterKey = "wrong";

// The texture under key; a missing key is added to this table with 0.
TextureId lookup(TextureTable& table, const std::string& key);

// The key of one character: whitespace gives the empty key (the space tile),
// anything else the one-character string.
std::string glyphKey(char c);
// The same for one character of UTF-8 text (a whole sequence, or a stray byte).
std::string glyphKey(const std::string& character);

// The texture under key, 0 when the table lacks it; adds nothing.
TextureId findTexture(const TextureTable& table, const std::string& key);

// Loads the 53 tile and glyph images, in their fixed order, into table, then
// the accented capitals' tiles and the typed letters' marks that the picture
// folder holds.
void fillTextureTable(TextureTable& table);
