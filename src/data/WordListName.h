#pragma once
// Which word lists a page may be told to play: a plain file name beside the
// page, so that an address handed to a class can never fetch from elsewhere.
#include <cstddef>
#include <string>

// The list the page plays unless its address names another.
constexpr const char* kDefaultWordListName = "words.txt";
// Longer names are refused: no file system keeps them.
constexpr std::size_t kMaxWordListNameLength = 255;

// Letters, digits, '-' and '_', at least one of them, then ".txt".
bool isPlainWordListName(const std::string& name);

// The line a page shows for a refused name, with its line feed.
std::string refusedWordListMessage(const std::string& name);
