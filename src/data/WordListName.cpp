// The rule for the word-list names a page accepts, and its refusal message.
#include "data/WordListName.h"

namespace {

constexpr const char* kListSuffix = ".txt";
constexpr std::size_t kListSuffixLength = 4;

// ASCII only: a name in any other script could look like a plain one and name another file.
bool isNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_';
}

}  // namespace

bool isPlainWordListName(const std::string& name) {
  if (name.size() <= kListSuffixLength || name.size() > kMaxWordListNameLength) return false;
  const std::size_t stemLength = name.size() - kListSuffixLength;
  if (name.compare(stemLength, kListSuffixLength, kListSuffix) != 0) return false;
  for (std::size_t i = 0; i < stemLength; ++i) {
    if (!isNameCharacter(name[i])) return false;
  }
  return true;
}

std::string refusedWordListMessage(const std::string& name) {
  return "The word list \"" + name +
         "\" is refused: give the name of a file beside this page, made of letters, digits, - "
         "and _ and ending in .txt (for example ?words=animals.txt).\n";
}
