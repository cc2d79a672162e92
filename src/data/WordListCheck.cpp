// The word-list checker: which lines would surprise a player, and why.
#include "data/WordListCheck.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <utility>

#include "base/GlyphSet.h"
#include "base/Utf8.h"

namespace {

// A falling word is one 23-pixel tile a character and must fit across the
// 500-pixel play area, or it keeps sliding left past the edge.
constexpr int kTileWidth = 23;
constexpr int kPlayAreaWidth = 500;
// The division rounds down: 21 characters take 483 pixels, while 22 would take 506.
constexpr std::size_t kWidestWord = kPlayAreaWidth / kTileWidth;  // 21 characters

// Asked by checkWord only after hasTile has refused the character; it picks the message about
// blank squares over the one about words that can never be matched.
bool typedWithoutTile(unsigned char c) {
  return c == ',' || c == '/';
}

// What one character of a word is to a player. The checker names each kind
// that is not a tile; a list for a link needs a word of typable ones.
enum class CharacterKind {
  tile,       // drawn and typed (its tile may still be missing from the folder)
  small,      // a to z, and é for É: the keys type capitals
  noTile,     // typed, but shown as a blank white square
  untypable,  // no key types it
};

CharacterKind kindOf(const std::string& character) {
  if (hasTile(character)) return CharacterKind::tile;
  if (hasTile(capitalOf(character))) return CharacterKind::small;
  if (character.size() == 1 && typedWithoutTile(static_cast<unsigned char>(character[0]))) {
    return CharacterKind::noTile;
  }
  return CharacterKind::untypable;
}

// The line's text for a message: in quotes, with control bytes spelt out so
// that a tab or a stray byte can be seen.
std::string quoted(const std::string& text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out = "\"";
  // Read as unsigned: where char is signed, the bytes of an É would be negative, pass the test
  // below 0x20 and be spelt out as control bytes.
  for (unsigned char c : text) {
    if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c == 0x7f) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0xf];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

// One character of a message: 'x', tab, or a stray byte as \xNN.
std::string shownCharacter(const std::string& character) {
  if (character == "\t") return "a tab";
  if (character.size() == 1) {
    const unsigned char c = static_cast<unsigned char>(character[0]);
    if (c < 0x20 || c >= 0x7f) return "byte " + quoted(character).substr(1, 4);
  }
  return "'" + character + "'";
}

std::string joined(const std::vector<std::string>& items) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += ", ";
    out += items[i];
  }
  return out;
}

// Changes ASCII letters only, which is enough to compare with the category names; bytes of longer
// UTF-8 characters stay as they are.
std::string upperCase(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// Levenshtein distance in bytes, kept in a single row: after round i, row[j] is the number of
// insertions, removals and replacements that turn the first i bytes of a into the first j bytes of
// b. Two swapped letters cost two, so ANIMLAS is 2 away from ANIMALS.
std::size_t editDistance(const std::string& a, const std::string& b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    // The previous round's value one column to the left, saved because row[0] is overwritten next.
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      // The cheapest of removing a byte of a, adding a byte of b, or pairing the two bytes, which
      // is free when they are equal.
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1] ? 1u : 0u)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// The category a '#' line that is not a header was probably meant to start:
// "#Animals", "# ANIMALS", "#ANIMALS " or "#ANIMLAS". -1 for lines such as
// "#1", which are ordinary words.
int meantHeader(const std::string& line) {
  // An exact header would come out at distance 0 here, so the caller must have sorted out the real
  // headers first.
  const std::string text = trimmed(line);
  if (text.empty() || text[0] != '#') return -1;
  const std::string name = upperCase(trimmed(text.substr(1)));
  int best = -1;
  std::size_t bestDistance = 3;  // two slips at most
  for (std::size_t c = 0; c < kWordCategoryCount; ++c) {
    const std::string wanted = upperCase(wordCategoryName(c));
    const std::size_t distance = editDistance(name, wanted);
    // Strictly less, so on a tie the earlier category wins: #ANIMXS is 2 away from both ANIMALS
    // and ANIME and is taken for ANIMALS.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = static_cast<int>(c);
    }
  }
  return best;
}

// What is wrong with one word line's own text, if anything.
void checkWord(const std::string& word, std::int32_t line,
               const std::vector<std::string>& missingTiles, std::vector<WordListProblem>& out) {
  if (word.empty()) {
    out.push_back(
        {line, "blank line: it falls as a word with nothing to type and blows up at once"});
    return;
  }
  if (word.find_first_not_of(' ') == std::string::npos) {
    out.push_back({line, "a line of only spaces: it falls as a word that shows nothing"});
    return;
  }
  if (word.front() == ' ' || word.back() == ' ') {
    out.push_back({line, quoted(word) +
                             " starts or ends with a space: it must be typed, but cannot be seen"});
  }
  if (!isValidUtf8(word)) {
    out.push_back({line, quoted(word) +
                             " is not UTF-8 text: each byte that is no UTF-8 character shows "
                             "as a white square (save the list as UTF-8)"});
  }
  std::vector<std::string> untypable;
  std::vector<std::string> small;
  std::vector<std::string> noTile;
  std::vector<std::string> tileMissing;
  for (std::size_t i = 0; i < word.size();) {
    const std::size_t length = characterLength(word, i);
    const std::string character = word.substr(i, length);
    i += length;
    std::vector<std::string>* list = nullptr;
    switch (kindOf(character)) {
      case CharacterKind::tile:
        // A letter the game can draw, but this picture folder has no tile for.
        if (std::find(missingTiles.begin(), missingTiles.end(), character) != missingTiles.end()) {
          list = &tileMissing;
        }
        break;
      case CharacterKind::small:
        list = &small;
        break;
      case CharacterKind::noTile:
        list = &noTile;
        break;
      case CharacterKind::untypable:
        list = &untypable;
        break;
    }
    const std::string shown = shownCharacter(character);
    if (list && std::find(list->begin(), list->end(), shown) == list->end()) {
      list->push_back(shown);
    }
  }
  if (!small.empty()) {
    out.push_back({line, quoted(word) + " has small letters (" + joined(small) +
                             "): the keys type capitals, so it can never be matched"});
  }
  if (!untypable.empty()) {
    out.push_back({line, quoted(word) + " has characters that no key types (" + joined(untypable) +
                             "): it can never be matched"});
  }
  if (!noTile.empty()) {
    out.push_back({line, quoted(word) + " has characters with no tile (" + joined(noTile) +
                             "): they show as blank white squares"});
  }
  if (!tileMissing.empty()) {
    out.push_back({line, quoted(word) + " has letters whose tile is missing from images/ (" +
                             joined(tileMissing) +
                             "): they show as blank white squares (the pictures predate them)"});
  }
  const std::size_t characters = characterCount(word);
  if (characters > kWidestWord) {
    out.push_back({line, quoted(word) + " is " + std::to_string(characters) + " characters, " +
                             std::to_string(characters * kTileWidth) +
                             " pixels wide: wider than the " + std::to_string(kPlayAreaWidth) +
                             "-pixel play area (" + std::to_string(kWidestWord) +
                             " characters fit)"});
  }
}

}  // namespace

std::vector<WordListProblem> checkWordList(const WordList& list,
                                           const std::vector<std::string>& missingTiles) {
  std::vector<WordListProblem> problems;
  std::array<std::int32_t, kWordCategoryCount> firstHeader{};  // 1-based; 0 while unseen
  std::array<std::int32_t, kWordCategoryCount> wordCount{};
  int current = -1;  // category of the lines being read; -1 before the first header
  bool anyHeader = false;
  // Must be known before the main loop: in a list without a single header, every line would
  // otherwise be reported as coming before the first one.
  for (const std::string& line : list.lines) anyHeader = anyHeader || wordHeaderCategory(line) >= 0;
  // Words already seen in each category (and before the first header, at -1).
  std::map<std::pair<int, std::string>, std::int32_t> seen;

  for (std::size_t index = 0; index < list.lines.size(); ++index) {
    const std::string& text = list.lines[index];
    const std::int32_t line = static_cast<std::int32_t>(index) + 1;
    const int header = wordHeaderCategory(text);
    if (header >= 0) {
      const std::size_t c = static_cast<std::size_t>(header);
      if (firstHeader[c] != 0) {
        problems.push_back({line, std::string(wordCategoryHeader(c)) +
                                      " repeats the header of line " +
                                      std::to_string(firstHeader[c]) +
                                      ": the words under both count as one category"});
      } else {
        firstHeader[c] = line;
      }
      // A repeated header resumes its category, so its word count and the words already seen carry
      // on from the earlier section.
      current = header;
      continue;
    }
    // Counted before any check, since readWordList also puts blank lines and misspelt headers into
    // the pool; a category holding just those is not empty.
    if (current >= 0) ++wordCount[static_cast<std::size_t>(current)];
    const int meant = meantHeader(text);
    if (meant >= 0) {
      problems.push_back({line, quoted(text) + " looks like the header " +
                                    wordCategoryHeader(static_cast<std::size_t>(meant)) +
                                    " but is not one (a header is exact: capitals, nothing "
                                    "around it); it falls as a word"});
      // Skips the word checks, or "#Animals" would be reported a second time for its small
      // letters.
      continue;
    }
    checkWord(text, line, missingTiles, problems);
    if (anyHeader && current < 0 && !text.empty()) {
      problems.push_back({line, quoted(text) +
                                    " comes before the first header: it is in no category and "
                                    "falls only when all categories are chosen"});
    }
    if (text.find_first_not_of(' ') == std::string::npos) continue;  // reported as blank
    // emplace leaves an existing entry alone, so a third copy still points to the line of the
    // first. The category is part of the key: the same word under two headers is no duplicate.
    const auto found = seen.emplace(std::make_pair(current, text), line);
    if (!found.second) {
      const std::string where =
          current >= 0 ? std::string(" in ") + wordCategoryHeader(static_cast<std::size_t>(current))
                       : std::string(" before the first header");
      problems.push_back({line, quoted(text) + " is already" + where + " at line " +
                                    std::to_string(found.first->second) +
                                    ": it falls twice as often"});
    }
  }

  for (std::size_t c = 0; c < kWordCategoryCount; ++c) {
    if (firstHeader[c] != 0 && wordCount[c] == 0) {
      // Filed under the header's own line although it is found after the loop, which is why the
      // list needs sorting below.
      problems.push_back({firstHeader[c], std::string(wordCategoryHeader(c)) +
                                              " has no words: choosing " + wordCategoryName(c) +
                                              " in Options plays every word of the list"});
    }
  }
  std::stable_sort(
      problems.begin(), problems.end(),
      [](const WordListProblem& a, const WordListProblem& b) { return a.line < b.line; });
  for (std::size_t c = 0; c < kWordCategoryCount; ++c) {
    if (firstHeader[c] == 0) {
      problems.push_back({0, std::string("the header ") + wordCategoryHeader(c) +
                                 " is missing: choosing " + wordCategoryName(c) +
                                 " in Options plays every word of the list"});
    }
  }
  return problems;
}

bool isPlayableWord(const std::string& line) {
  if (wordHeaderCategory(line) >= 0 || line.find_first_not_of(' ') == std::string::npos) {
    return false;
  }
  for (std::size_t i = 0; i < line.size();) {
    const std::size_t length = characterLength(line, i);
    const CharacterKind kind = kindOf(line.substr(i, length));
    if (kind == CharacterKind::small || kind == CharacterKind::untypable) return false;
    i += length;
  }
  return true;
}

namespace {

// As the game reads a list: no more than it would read.
constexpr std::uintmax_t kMostWordFileBytes = 256 * 1024 * 1024;

}  // namespace

int checkWordFile(const std::string& path, const std::string& shownName, std::ostream& out,
                  std::ostream& err, const std::vector<std::string>& missingTiles) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) {
    err << shownName << ": is a folder, not a word list\n";
    return 1;
  }
  // A pipe or a device would never end: only a regular file is opened.
  const auto status = std::filesystem::status(path, error);
  if (!error && !std::filesystem::is_regular_file(status)) {
    err << shownName << ": is not a regular file, not a word list\n";
    return 1;
  }
  if (!error && std::filesystem::file_size(path, error) > kMostWordFileBytes && !error) {
    err << shownName << ": is larger than any word list\n";
    return 1;
  }
  std::ifstream in(path, std::ios::binary);  // as the game opens it
  if (!in) {
    err << shownName << ": cannot be opened\n";
    return 1;
  }
  WordList list;
  list.readWordList(in);
  return reportWordList(list, checkWordList(list, missingTiles), shownName, out);
}

int checkWordText(const std::string& text, const std::string& shownName, std::ostream& out,
                  const std::vector<std::string>& missingTiles) {
  std::istringstream in(text);
  WordList list;
  list.readWordList(in);
  return reportWordList(list, checkWordList(list, missingTiles), shownName, out);
}

int reportWordList(const WordList& list, const std::vector<WordListProblem>& problems,
                   const std::string& shownName, std::ostream& out) {
  for (const WordListProblem& problem : problems) {
    out << shownName;
    if (problem.line > 0) out << ':' << problem.line;
    out << ": " << problem.message << '\n';
  }
  if (problems.empty()) {
    const std::size_t words = list.pool("default").size();
    out << shownName << ": plays as intended: " << words << " words in " << kWordCategoryCount
        << " categories\n";
    return 0;
  }
  out << shownName << ": " << problems.size() << (problems.size() == 1 ? " problem" : " problems")
      << "; the list does not play as intended\n";
  return 1;
}
