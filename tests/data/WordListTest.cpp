/*
 * Checks how a word list is split into lines and how each category name gets its pool of line
 * indices. readText() parses a string, startsOf() and members() turn the result into plain arrays,
 * and expectReadsAs() compares them with a table row before expectEveryPoolSound() tests the rules
 * that hold for any input. Well-formed and broken files share this path. The last test sends a
 * large dictionary through a real file and follows every pick back to its word.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/WordList.h"

namespace {

// This order is shared with kCategoryNames, startsOf() and FileCase::starts: position k means the
// same category in all of them.
const char* const kHeaders[] = {"#ANIMALS",        "#PLACES", "#THINGS",
                                "#TRANSPORTATION", "#MUSIC",  "#ANIME"};
const char* const kCategoryNames[] = {"animals",        "places", "things",
                                      "transportation", "music",  "anime"};

WordList readText(const std::string& text) {
  std::istringstream in(text);
  WordList list;
  list.readWordList(in);
  return list;
}

std::array<std::int32_t, 6> startsOf(const WordList& list) {
  return {list.animalsStart,        list.placesStart, list.thingsStart,
          list.transportationStart, list.musicStart,  list.animeStart};
}

std::vector<std::int32_t> members(const WordPool& pool) {
  std::vector<std::int32_t> indices;
  for (std::size_t pick = 0; pick < pool.size(); ++pick) indices.push_back(pool[pick]);
  return indices;
}

bool isHeader(const std::string& line) {
  for (const char* header : kHeaders) {
    if (line == header) return true;
  }
  return false;
}

// What every pool of every list must satisfy, whatever the file held: line
// indices in ascending order, inside the list, never a header line.
void expectEveryPoolSound(const WordList& list, const std::string& what) {
  // A failed ASSERT here leaves only this helper, so the calling test goes on with its next row.
  ASSERT_EQ(list.lineCount, static_cast<std::int32_t>(list.lines.size())) << what;
  std::vector<std::string> names(std::begin(kCategoryNames), std::end(kCategoryNames));
  // None of these is a category name, not even "ANIMALS" in capitals, so they exercise the pool of
  // all words.
  names.insert(names.end(), {"default", "", "ANIMALS", "sports"});
  for (const std::string& name : names) {
    const std::vector<std::int32_t> indices = members(list.pool(name));
    for (std::size_t i = 0; i < indices.size(); ++i) {
      ASSERT_GE(indices[i], 0) << what << " / " << name;
      ASSERT_LT(indices[i], list.lineCount) << what << " / " << name;
      EXPECT_FALSE(isHeader(list.lines[static_cast<std::size_t>(indices[i])]))
          << what << " / " << name << " gives header line " << indices[i];
      // Strictly ascending also means that no line is in a pool twice.
      if (i > 0) {
        EXPECT_LT(indices[i - 1], indices[i]) << what << " / " << name;
      }
    }
  }
}

struct FileCase {
  const char* what;
  std::string text;
  std::vector<std::string> lines;
  // Line indices counted from 0. A 0 is ambiguous: it stands for a header on the first line and
  // also for a header that is absent, so only the pools tell the two apart.
  std::array<std::int32_t, 6> starts;                      // animals ... anime
  // A row names just the pools it cares about; the others are still tested for soundness.
  std::map<std::string, std::vector<std::int32_t>> pools;  // by category name
};

void expectReadsAs(const FileCase& c) {
  const WordList list = readText(c.text);
  EXPECT_EQ(list.lines, c.lines) << c.what;
  EXPECT_EQ(list.lineCount, static_cast<std::int32_t>(c.lines.size())) << c.what;
  EXPECT_EQ(startsOf(list), c.starts) << c.what;
  for (const auto& [name, indices] : c.pools) {
    EXPECT_EQ(members(list.pool(name)), indices) << c.what << " / " << name;
  }
  expectEveryPoolSound(list, c.what);
}

}  // namespace

TEST(WordList, ReadsWellFormedFilesLineByLine) {
  // Headers match only exactly, so "#places" and "#PLACES " are words and stay in the pool of
  // animals. Blank lines are words too. Lines before the first header are in no category but do
  // count in "default", as with {0, 1, 3}.
  const FileCase cases[] = {
      {"animals then places",
       "#ANIMALS\nCAT\nDOG\n#PLACES\nPARIS\n",
       {"#ANIMALS", "CAT", "DOG", "#PLACES", "PARIS"},
       {0, 3, 0, 0, 0, 0},
       {{"animals", {1, 2}}, {"places", {4}}, {"default", {1, 2, 4}}}},
      {"CR LF line ends",
       "#ANIMALS\r\nCAT\r\nDOG\r\n#PLACES\r\nPARIS\r\n",
       {"#ANIMALS", "CAT", "DOG", "#PLACES", "PARIS"},
       {0, 3, 0, 0, 0, 0},
       {{"animals", {1, 2}}, {"places", {4}}, {"default", {1, 2, 4}}}},
      {"all six categories, last line without a line feed",
       "#ANIMALS\nCAT\n#PLACES\nPARIS\nROME\n#THINGS\nCUP\n#TRANSPORTATION\nBUS\n#MUSIC\nJAZZ\n"
       "#ANIME\nTOTORO\nPIKACHU",
       {"#ANIMALS", "CAT", "#PLACES", "PARIS", "ROME", "#THINGS", "CUP", "#TRANSPORTATION", "BUS",
        "#MUSIC", "JAZZ", "#ANIME", "TOTORO", "PIKACHU"},
       {0, 2, 5, 7, 9, 11},
       {{"animals", {1}},
        {"places", {3, 4}},
        {"things", {6}},
        {"transportation", {8}},
        {"music", {10}},
        {"anime", {12, 13}},
        {"default", {1, 3, 4, 6, 8, 10, 12, 13}}}},
      {"a header in small letters or with a trailing space is a word",
       "#ANIMALS\nCAT\n#places\n#PLACES \nPARIS\n",
       {"#ANIMALS", "CAT", "#places", "#PLACES ", "PARIS"},
       {0, 0, 0, 0, 0, 0},
       {{"animals", {1, 2, 3, 4}}, {"default", {1, 2, 3, 4}}}},
      {"a blank line is an empty word",
       "#ANIMALS\nCAT\n\nDOG\n#PLACES\nPARIS\n",
       {"#ANIMALS", "CAT", "", "DOG", "#PLACES", "PARIS"},
       {0, 4, 0, 0, 0, 0},
       {{"animals", {1, 2, 3}}, {"places", {5}}, {"default", {1, 2, 3, 5}}}},
      {"a blank last line before the final line feed",
       "#ANIMALS\nCAT\n\n",
       {"#ANIMALS", "CAT", ""},
       {0, 0, 0, 0, 0, 0},
       {{"animals", {1, 2}}}},
      {"lines before the first header belong to no category",
       "HELLO\nWORLD\n#ANIMALS\nCAT\n",
       {"HELLO", "WORLD", "#ANIMALS", "CAT"},
       {2, 0, 0, 0, 0, 0},
       {{"animals", {3}}, {"default", {0, 1, 3}}}},
      {"a carriage return ending the last line is dropped too",
       "#ANIMALS\r\nCAT\r",
       {"#ANIMALS", "CAT"},
       {0, 0, 0, 0, 0, 0},
       {{"animals", {1}}}},
  };
  for (const FileCase& c : cases) expectReadsAs(c);
}

// A broken file still gives every category name a pool of real words: the
// words under its header wherever that header stands, and all words when it
// has none.
TEST(WordList, BrokenFilesStillGiveEveryCategoryWords) {
  const FileCase cases[] = {
      {"a missing header: its category spawns from all words",
       "#ANIMALS\nCAT\n#THINGS\nCUP\n",
       {"#ANIMALS", "CAT", "#THINGS", "CUP"},
       {0, 0, 2, 0, 0, 0},
       {{"animals", {1}}, {"places", {1, 3}}, {"things", {3}}, {"anime", {1, 3}}}},
      {"a repeated header: the start moves, the words of both sections count",
       "#ANIMALS\nCAT\n#PLACES\nPARIS\n#ANIMALS\nDOG\nEMU\n",
       {"#ANIMALS", "CAT", "#PLACES", "PARIS", "#ANIMALS", "DOG", "EMU"},
       {4, 2, 0, 0, 0, 0},
       {{"animals", {1, 5, 6}}, {"places", {3}}, {"default", {1, 3, 5, 6}}}},
      {"headers out of order: each category keeps its own words",
       "#PLACES\nPARIS\n#ANIMALS\nCAT\n",
       {"#PLACES", "PARIS", "#ANIMALS", "CAT"},
       {2, 0, 0, 0, 0, 0},
       {{"animals", {3}}, {"places", {1}}}},
      {"a category with no words spawns from all words",
       "#ANIMALS\n#PLACES\nPARIS\n",
       {"#ANIMALS", "#PLACES", "PARIS"},
       {0, 1, 0, 0, 0, 0},
       {{"animals", {2}}, {"places", {2}}}},
      {"a header as the very last line",
       "#ANIMALS\nCAT\n#ANIME",
       {"#ANIMALS", "CAT", "#ANIME"},
       {0, 0, 0, 0, 0, 2},
       {{"anime", {1}}, {"animals", {1}}}},
      {"only headers: every pool is empty",
       "#ANIMALS\n#PLACES\n",
       {"#ANIMALS", "#PLACES"},
       {0, 1, 0, 0, 0, 0},
       {{"animals", {}}, {"places", {}}, {"default", {}}}},
      {"an empty file: every pool is empty",
       "",
       {},
       {0, 0, 0, 0, 0, 0},
       {{"animals", {}}, {"default", {}}}},
      {"a lone line feed is one blank word",
       "\n",
       {""},
       {0, 0, 0, 0, 0, 0},
       {{"animals", {0}}, {"default", {0}}}},
  };
  for (const FileCase& c : cases) expectReadsAs(c);
}

TEST(WordList, NamesOutsideTheSixCategoriesGiveAllWords) {
  const WordList list = readText("TOP\n#ANIMALS\nCAT\n#PLACES\nPARIS\n");
  const std::vector<std::int32_t> all{0, 2, 4};
  for (const char* name : {"default", "", "ANIMALS", "Animals", "sports", "#ANIMALS"}) {
    EXPECT_EQ(members(list.pool(name)), all) << "'" << name << "'";
  }
}

TEST(WordList, PickingBeyondThePoolThrows) {
  const WordList list = readText("#ANIMALS\nCAT\nDOG\n");
  const WordPool animals = list.pool("animals");
  ASSERT_EQ(animals.size(), 2u);
  // Valid picks are 0 and 1, so 2 is the first one past the end. A default-made pool is empty, and
  // even pick 0 throws.
  EXPECT_THROW(animals[2], std::out_of_range);
  EXPECT_THROW(WordPool()[0], std::out_of_range);
  EXPECT_EQ(WordPool().size(), 0u);
}

// The system dictionary (Debian's wamerican), upper-cased and dealt into the
// six categories in order, written to a file and read back through a file stream.
TEST(WordList, ReadsALargeDictionaryFileIntoSixCategories) {
  std::ifstream dictionary("/usr/share/dict/words");
  ASSERT_TRUE(dictionary) << "/usr/share/dict/words is missing: install the wamerican package";
  std::vector<std::string> words;
  for (std::string word; std::getline(dictionary, word);) {
    // The cast to unsigned char is needed because toupper() is undefined for negative values,
    // which bytes beyond ASCII become where char is signed.
    for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    words.push_back(word);
  }
  ASSERT_GT(words.size(), 50000u);

  const std::size_t total = words.size();
  std::array<std::size_t, 7> firstWord{};  // category k holds words [firstWord[k], firstWord[k+1])
  // Multiplying before dividing spreads the remainder and makes the last bound exactly total: 10
  // words would give 0, 1, 3, 5, 6, 8, 10. The seventh entry lets k + 1 serve as the end of
  // category 5.
  for (std::size_t k = 0; k <= 6; ++k) firstWord[k] = k * total / 6;

  // The process id keeps test processes running at the same time from writing to the same file.
  const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("vortle-words-" + std::to_string(getpid()) + ".txt");
  {
    // The block around the stream closes it, which flushes the text to the file before it is
    // opened for reading.
    std::ofstream out(path, std::ios::binary);
    for (std::size_t k = 0; k < 6; ++k) {
      out << kHeaders[k] << '\n';
      for (std::size_t w = firstWord[k]; w < firstWord[k + 1]; ++w) out << words[w] << '\n';
    }
    ASSERT_TRUE(out.good());
  }
  WordList list;
  {
    std::ifstream in(path);
    list.readWordList(in);
  }
  // Removed before the assertions below, so a failure there does not leave the file behind.
  std::filesystem::remove(path);

  ASSERT_EQ(list.lineCount, static_cast<std::int32_t>(total + 6));
  ASSERT_EQ(list.lines.size(), total + 6);
  std::array<std::int32_t, 6> expectedStarts{};
  for (std::size_t k = 0; k < 6; ++k) {
    expectedStarts[k] = static_cast<std::int32_t>(firstWord[k] + k);  // k headers before it
  }
  EXPECT_EQ(startsOf(list), expectedStarts);

  // Every pick of each pool names the word dealt there.
  const auto expectPoolHolds = [&](const std::string& name, std::size_t from, std::size_t to) {
    // The words of a pool are words[from] up to but not including words[to]. The size is asserted
    // first, so that from + pick stays inside words.
    const WordPool pool = list.pool(name);
    ASSERT_EQ(pool.size(), to - from) << name;
    for (std::size_t pick = 0; pick < pool.size(); ++pick) {
      const std::int32_t index = pool[pick];
      ASSERT_GE(index, 0) << name;
      ASSERT_LT(index, list.lineCount) << name;
      // The pick gives a line index, which is ahead of the word's number by the headers above it;
      // comparing the texts checks that shift.
      ASSERT_EQ(list.lines[static_cast<std::size_t>(index)], words[from + pick])
          << name << " pick " << pick;
    }
  };
  for (std::size_t k = 0; k < 6; ++k) {
    expectPoolHolds(kCategoryNames[k], firstWord[k], firstWord[k + 1]);
  }
  // All words in their order, which shows that the pool passes over the headers between
  // categories.
  expectPoolHolds("default", 0, total);
}
