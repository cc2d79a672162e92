// The lit letters of the words being typed, and where typing went wrong.
#include "shell/TypingMarks.h"

#include <algorithm>

#include "base/Utf8.h"

namespace {

bool isFalling(const TextBlock& word) {
  return word.moving && !word.isDead;
}

// Whole characters at the start of typed that target starts with too.
std::size_t sharedCharacters(const std::string& typed, const std::string& target) {
  std::size_t shared = 0;
  for (std::size_t at = 0; at < typed.size();) {
    const std::size_t length = characterLength(typed, at);
    if (at + length > target.size() || target.compare(at, length, typed, at, length) != 0) break;
    at += length;
    shared += 1;
  }
  return shared;
}

}  // namespace

std::size_t litLetterCount(const std::string& typed, const TextBlock& word) {
  if (typed.empty() || !isFalling(word)) return 0;
  if (word.word.compare(0, typed.size(), typed) != 0 || word.word.size() < typed.size()) return 0;
  return characterCount(typed);
}

std::size_t wrongPartStart(const std::string& typed, const std::vector<TextBlock>& words) {
  const std::size_t typedCharacters = characterCount(typed);
  std::size_t longest = sharedCharacters(typed, kSpecialWord);
  for (const TextBlock& word : words) {
    if (longest == typedCharacters) break;
    if (isFalling(word)) longest = std::max(longest, sharedCharacters(typed, word.word));
  }
  return longest == typedCharacters ? std::string::npos : longest;
}
