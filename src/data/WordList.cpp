// Reading words.txt into its lines and the start of each category.
#include "data/WordList.h"

#include <algorithm>
#include <istream>
#include <stdexcept>
#include <utility>

namespace {

struct Category {
  const char* header;
  const char* name;
};

// The six categories in their fixed order.
constexpr std::array<Category, kWordCategoryCount> kCategories{{
    {"#ANIMALS", "animals"},
    {"#PLACES", "places"},
    {"#THINGS", "things"},
    {"#TRANSPORTATION", "transportation"},
    {"#MUSIC", "music"},
    {"#ANIME", "anime"},
}};

// The category whose header the line is, exactly and case-sensitively; -1 if none.
int headerCategory(const std::string& line) {
  // Every header starts with '#': most lines are settled by their first byte.
  if (line.empty() || line[0] != '#') return -1;
  for (std::size_t i = 0; i < kCategories.size(); ++i) {
    if (line == kCategories[i].header) return static_cast<int>(i);
  }
  return -1;
}

int categoryNamed(const std::string& name) {
  for (std::size_t i = 0; i < kCategories.size(); ++i) {
    if (name == kCategories[i].name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

int wordHeaderCategory(const std::string& line) {
  return headerCategory(line);
}

const char* wordCategoryHeader(std::size_t category) {
  return kCategories.at(category).header;
}

const char* wordCategoryName(std::size_t category) {
  return kCategories.at(category).name;
}

std::int32_t WordPool::operator[](std::size_t pick) const {
  if (pick >= wordCount_) throw std::out_of_range("WordPool: pick beyond the pool");
  // The last run that starts at or before the pick-th word holds it.
  const auto after =
      std::upper_bound(runs_->begin(), runs_->end(), pick, [](std::size_t p, const WordRun& run) {
        return p < static_cast<std::size_t>(run.wordsBefore);
      });
  const WordRun& run = *(after - 1);
  return run.firstLine +
         static_cast<std::int32_t>(pick - static_cast<std::size_t>(run.wordsBefore));
}

void WordList::PoolRuns::add(std::int32_t line) {
  const bool continuesLastRun =
      !runs.empty() && runs.back().firstLine + (wordCount - runs.back().wordsBefore) == line;
  if (!continuesLastRun) runs.push_back({line, wordCount});
  ++wordCount;
}

std::int32_t& WordList::startOf(std::size_t category) {
  std::int32_t* const starts[kWordCategoryCount] = {
      &animalsStart, &placesStart, &thingsStart, &transportationStart, &musicStart, &animeStart};
  return *starts[category];
}

void WordList::readWordList(std::istream& in) {
  currentCategory_ = -1;
  std::string line;
  while (std::getline(in, line)) {
    // Files written with CR LF line ends read like LF ones on every platform.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const int category = headerCategory(line);
    if (category >= 0) {
      startOf(static_cast<std::size_t>(category)) = lineCount;
      currentCategory_ = category;
    } else {
      allWords_.add(lineCount);
      if (currentCategory_ >= 0) {
        categories_[static_cast<std::size_t>(currentCategory_)].add(lineCount);
      }
    }
    lines.push_back(std::move(line));
    ++lineCount;
  }
}

WordPool WordList::pool(const std::string& category) const {
  const int index = categoryNamed(category);
  if (index >= 0) {
    const PoolRuns& words = categories_[static_cast<std::size_t>(index)];
    // A category left without words still spawns something: every word.
    if (words.wordCount > 0) return words.view();
  }
  return allWords_.view();
}
