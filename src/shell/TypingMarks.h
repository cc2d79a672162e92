#pragma once
// What the typed text marks on screen: how far each falling word it starts
// is lit, and where in the input line it stopped being the start of any.
#include <cstddef>
#include <string>
#include <vector>

#include "objects/TextBlock.h"

// The word that blows up the oldest falling word.
constexpr const char* kSpecialWord = "VORTLE";

// How many characters of word the typed text matches from its start: all of
// typed when word is still falling and starts with it, else 0. A landed or
// destroyed word never lights.
std::size_t litLetterCount(const std::string& typed, const TextBlock& word);

// The character (counted from 0) from which typed is the start of no falling
// word and not of the special word: the length of the longest start it
// shares with one of them. npos while the whole of it is such a start.
std::size_t wrongPartStart(const std::string& typed, const std::vector<TextBlock>& words);
