// The words of a game of practice, and a queue that falls words in order.
#include "shell/PracticeWords.h"

#include <algorithm>
#include <map>
#include <set>

#include "base/GlyphSet.h"
#include "base/Utf8.h"
#include "shell/ProgressSummary.h"

namespace {

// How the history names the space bar among the missed keys.
constexpr const char* kHistorySpaceName = "Space";

// The share of a word's characters that are among the keys missed most,
// weighted by how often each was missed.
double richness(const std::string& word, const std::map<std::string, std::int64_t>& missed) {
  std::int64_t weight = 0;
  std::size_t length = 0;
  for (std::size_t at = 0; at < word.size(); at += characterLength(word, at)) {
    const auto found = missed.find(capitalOf(characterAt(word, at)));
    if (found != missed.end()) weight += found->second;
    ++length;
  }
  return length == 0 ? 0.0 : static_cast<double>(weight) / static_cast<double>(length);
}

}  // namespace

PracticeWords practiceWordsOf(const std::vector<GameSummary>& games,
                              const std::vector<std::string>& listWords) {
  PracticeWords practice;
  for (std::size_t i = firstOfLast(games, kPracticeGames); i < games.size(); ++i) {
    for (const std::string& word : games[i].missedWords) {
      if (!word.empty()) practice.missed.push_back(word);
    }
  }
  std::map<std::string, std::int64_t> missedKeys;
  std::size_t keysTaken = 0;
  for (const auto& [key, count] : keysMissedMost(games, kPracticeGames)) {
    if (keysTaken++ == kPracticeKeys) break;
    // A key missed as a small letter and as a capital is one key.
    missedKeys[key == kHistorySpaceName ? std::string(" ") : capitalOf(key)] += count;
  }
  if (missedKeys.empty()) return practice;
  std::vector<std::pair<double, std::string>> scored;
  std::set<std::string> seen;
  for (const std::string& word : listWords) {
    if (!seen.insert(word).second) continue;
    const double score = richness(word, missedKeys);
    if (score > 0.0) scored.emplace_back(score, word);
  }
  std::stable_sort(scored.begin(), scored.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const auto& [score, word] : scored) {
    if (practice.rich.size() == kPracticeRichWords) break;
    practice.rich.push_back(word);
  }
  return practice;
}

std::string WordQueue::take() {
  if (given < words.size()) return words[given++];
  if (repeat.empty()) return std::string();
  if (round_.empty()) {
    round_ = repeat;
    for (std::size_t at = round_.size(); at > 1; --at) {
      std::swap(round_[at - 1], round_[random() % at]);
    }
  }
  std::string word = round_.back();
  round_.pop_back();
  ++given;
  return word;
}

void WordQueue::clear() {
  words.clear();
  repeat.clear();
  round_.clear();
  given = 0;
}
