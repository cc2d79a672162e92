#pragma once
// Characters of the game's texts: word lists and the typed text are UTF-8.
// A byte that starts no well-formed sequence is a character on its own, so a
// list in another encoding shows one tile per byte, as plain ASCII always did.
#include <cstddef>
#include <string>

// Bytes of the character that starts at text[at] (at < text.size()): a whole
// well-formed UTF-8 sequence, or 1.
std::size_t characterLength(const std::string& text, std::size_t at);

// How many characters text holds, each counted as characterLength steps.
std::size_t characterCount(const std::string& text);

// The character that starts at text[at], as its own string.
std::string characterAt(const std::string& text, std::size_t at);

// True when every byte of text belongs to a well-formed UTF-8 sequence.
bool isValidUtf8(const std::string& text);

// The first count characters of text (all of it when shorter).
std::string firstCharacters(const std::string& text, std::size_t count);

// Removes the last character of text; an empty text stays empty.
void dropLastCharacter(std::string& text);
