#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

// The six categories: animals, places, things, transportation, music, anime.
constexpr std::size_t kWordCategoryCount = 6;

// The category whose header the whole line is, exactly and case-sensitively
// (0 to 5 in the order above), or -1 when the line is no header.
int wordHeaderCategory(const std::string& line);
// The header line ("#ANIMALS") and the category name ("animals") of category 0 to 5.
const char* wordCategoryHeader(std::size_t category);
const char* wordCategoryName(std::size_t category);

// Consecutive word lines of a pool, from firstLine on, with no header among
// them; wordsBefore counts the pool's words in earlier runs, so a run lasts
// until the next run's wordsBefore (or the pool's size) is reached.
struct WordRun {
  std::int32_t firstLine;
  std::int32_t wordsBefore;
};

// The words a category can spawn: a view of runs of line indices kept by the
// WordList it came from, valid while that list lives and is not read again.
class WordPool {
 public:
  WordPool() = default;
  WordPool(const std::vector<WordRun>* runs, std::size_t wordCount)
      : runs_(runs), wordCount_(wordCount) {}

  // Number of words; 0 when the list holds no words at all.
  std::size_t size() const { return wordCount_; }
  // The line index of the pick-th word, counting from 0 in line order;
  // std::out_of_range when pick is not below size().
  std::int32_t operator[](std::size_t pick) const;

 private:
  const std::vector<WordRun>* runs_ = nullptr;
  std::size_t wordCount_ = 0;
};

// The word file: every line in file order, the six category headers among them.
struct WordList {
  std::vector<std::string> lines;        // every line read, headers too; index = line number
  std::int32_t lineCount = 0;            // lines.size(); written by readWordList
  std::int32_t animalsStart = 0;         // line of the latest "#ANIMALS"; 0 until read
  std::int32_t placesStart = 0;          // line of the latest "#PLACES"; 0 until read
  std::int32_t thingsStart = 0;          // line of the latest "#THINGS"; 0 until read
  std::int32_t transportationStart = 0;  // line of the latest "#TRANSPORTATION"; 0 until read
  std::int32_t musicStart = 0;           // line of the latest "#MUSIC"; 0 until read
  std::int32_t animeStart = 0;           // line of the latest "#ANIME"; 0 until read

  // Reads lines to the end of in (or to a failed read), appending them. A line
  // ends at a line feed, and a carriage return at its end is dropped too; a
  // last line without a line feed counts, a final line feed adds nothing.
  // Lines before the file's first header belong to no category.
  void readWordList(std::istream& in);

  // The words to spawn for a category name ("animals" ... "anime"): every
  // word line under that category's header, wherever and however often the
  // header appears, up to the next header. "default", any other name, and a
  // category with no words give every line that is not a header.
  WordPool pool(const std::string& category) const;

 private:
  // A pool's runs and size, collected while reading.
  struct PoolRuns {
    std::vector<WordRun> runs;
    std::int32_t wordCount = 0;
    void add(std::int32_t line);
    WordPool view() const { return WordPool(&runs, static_cast<std::size_t>(wordCount)); }
  };

  std::int32_t& startOf(std::size_t category);

  PoolRuns allWords_;                                    // every non-header line
  std::array<PoolRuns, kWordCategoryCount> categories_;  // the lines under each header
  std::int32_t currentCategory_ = -1;  // header the next word falls under; -1 none
};
