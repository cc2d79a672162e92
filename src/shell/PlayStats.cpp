// Counting what one game's typing did, for its line in the history.
#include "shell/PlayStats.h"

#include <algorithm>

#include "base/Utf8.h"

namespace {

constexpr double kCharactersPerWord = 5.0;
constexpr double kSecondsPerMinute = 60.0;

bool isFalling(const TextBlock& word) {
  return word.moving && !word.isDead;
}

// An empty start matches any text, so with nothing typed yet the first falling word is already a
// match.
bool startsWith(const std::string& text, const std::string& start) {
  return text.size() >= start.size() && text.compare(0, start.size(), start) == 0;
}

// The character of word after its first characterCount(typed) characters,
// when word starts with typed and goes on; empty otherwise.
std::string characterDue(const std::string& word, const std::string& typed) {
  // A word typed to its end has no next character, and this test keeps characterAt from being
  // asked for one past the end. The offset it gets is typed.size(), in bytes, not characters.
  if (!startsWith(word, typed) || word.size() == typed.size()) return std::string();
  return characterAt(word, typed.size());
}

}  // namespace

void PlayStats::start() {
  *this = PlayStats();
  // Must follow the reset above, which also sets counting back to false.
  counting = true;
}

void PlayStats::addPlayTime(double seconds) {
  if (counting) playSeconds += seconds;
}

void PlayStats::keystroke(const std::string& before, const std::string& after,
                          const std::vector<TextBlock>& words, double pressedAt) {
  if (!counting) return;
  // Only ever shortens: without the min, a text longer than its recorded presses would be padded
  // with times of 0.
  pressTimes_.resize(std::min(pressTimes_.size(), characterCount(before)));
  // The min keeps this unsigned subtraction from wrapping when after is shorter than before; added
  // is then 0.
  const std::size_t added =
      characterCount(after) - std::min(characterCount(after), characterCount(before));
  pressTimes_.insert(pressTimes_.end(), added, pressedAt);
  keystrokes += 1;
  for (const TextBlock& word : words) {
    if (isFalling(word) && startsWith(word.word, after)) {
      rightKeystrokes += 1;
      return;
    }
  }
  // Reached only by a wrong keystroke. If before starts no falling word, nothing is due and only
  // keystrokes has grown.
  for (const TextBlock& word : words) {
    if (!isFalling(word)) continue;
    const std::string due = characterDue(word.word, before);
    if (due.empty()) continue;
    // missedKeys.size() is the index the emplace_back below will fill, so map and vector must grow
    // together.
    const auto [place, isNew] = missedKeyPlace.try_emplace(due, missedKeys.size());
    if (isNew) {
      missedKeys.emplace_back(due, 1);
    } else {
      missedKeys[place->second].second += 1;
    }
    return;
  }
}

void PlayStats::wordTyped(const std::string& word) {
  if (!counting) return;
  wordsTyped += 1;
  const std::size_t length = characterCount(word);
  charactersRight += static_cast<std::int64_t>(length);
  // Timed only when every character's press was seen: a text set by other
  // means than keys has fewer times than letters.
  if (length >= 2 && pressTimes_.size() == length) {
    const double span = pressTimes_.back() - pressTimes_.front();
    // Five letters pressed from 10.0 s to 12.0 s have four gaps in 2.0 s, so they count as 2.0 * 5
    // / 4 = 2.5 s.
    typingSeconds +=
        std::max(0.0, span) * static_cast<double>(length) / static_cast<double>(length - 1);
    typingCharacters += static_cast<std::int64_t>(length);
  }
  // Cleared for untimed words too, or the next word would inherit these presses.
  pressTimes_.clear();
}

void PlayStats::wordLanded(const std::string& word) {
  if (!counting) return;
  wordsLanded += 1;
  missedWords.push_back(word);
}

// For example, 150 characters in 120 s are 30 words in 2 minutes, so 15.
double PlayStats::wordsPerMinute() const {
  if (playSeconds <= 0.0) return 0.0;
  return static_cast<double>(charactersRight) / kCharactersPerWord /
         (playSeconds / kSecondsPerMinute);
}

double PlayStats::typingWordsPerMinute() const {
  if (typingSeconds <= 0.0) return 0.0;
  return static_cast<double>(typingCharacters) / kCharactersPerWord /
         (typingSeconds / kSecondsPerMinute);
}

double PlayStats::accuracyPercent() const {
  if (keystrokes == 0) return 0.0;
  return 100.0 * static_cast<double>(rightKeystrokes) / static_cast<double>(keystrokes);
}

std::vector<std::pair<std::string, std::int32_t>> PlayStats::missedKeysMostFirst() const {
  // Sorts a copy, because missedKeyPlace holds indexes into missedKeys in its own order.
  auto sorted = missedKeys;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  return sorted;
}
