// Working out from a history what the progress page and --progress show.
#include "shell/ProgressSummary.h"

#include <algorithm>
#include <unordered_map>

namespace {

constexpr const char* kSpaceKeyName = "Space";

}  // namespace

// The size is compared before subtracting because the unsigned difference would wrap: 25 games and
// last 10 give 15, 4 games give 0. With no games, or last 0, the result equals games.size().
std::size_t firstOfLast(const std::vector<GameSummary>& games, std::size_t last) {
  return games.size() > last ? games.size() - last : 0;
}

double recentWordsPerMinute(const std::vector<GameSummary>& games, std::size_t lastGames) {
  const std::size_t first = firstOfLast(games, lastGames);
  // No games in the range, so the division below would be by zero.
  if (first == games.size()) return 0.0;
  double sum = 0.0;
  for (std::size_t i = first; i < games.size(); ++i) sum += games[i].wpm;
  return sum / static_cast<double>(games.size() - first);
}

std::vector<std::pair<std::string, std::int64_t>> keysMissedMost(
    const std::vector<GameSummary>& games, std::size_t lastGames) {
  std::vector<std::pair<std::string, std::int64_t>> keys;
  // Where each key is in keys: a line may name many thousands of keys.
  std::unordered_map<std::string, std::size_t> placeOf;
  for (std::size_t i = firstOfLast(games, lastGames); i < games.size(); ++i) {
    for (const auto& missed : games[i].missedKeys) {
      // keys.size() is the index the new entry is about to take. An index stays valid when keys
      // grows, where a pointer might not. E missed 2, T 3, then E 4 leaves E at 6 and T at 3.
      const auto [place, isNew] = placeOf.try_emplace(missed.first, keys.size());
      if (isNew) {
        keys.emplace_back(missed.first, missed.second);
      } else {
        keys[place->second].second += missed.second;
      }
    }
  }
  // The sort must be stable to keep ties in the order first seen.
  std::stable_sort(keys.begin(), keys.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  return keys;
}

ProgressView progressViewOf(const std::vector<GameSummary>& games) {
  ProgressView view;
  if (games.empty()) return view;
  view.hasGames = true;
  const GameSummary& latest = games.back();
  view.typingWpm = latest.typingWpm;
  view.wpm = latest.wpm;
  view.accuracy = latest.accuracy;
  view.seconds = latest.seconds;
  view.wordsTyped = latest.wordsTyped;
  view.wordsLanded = latest.wordsLanded;
  view.wordsAway = latest.missedWords;
  // Pushed oldest first, so the chart ends with the latest game.
  for (std::size_t i = firstOfLast(games, ProgressView::kChartGames); i < games.size(); ++i) {
    view.chart.push_back({games[i].wpm, games[i].accuracy, games[i].typingWpm});
    view.bestTypingWpm = std::max(view.bestTypingWpm, games[i].typingWpm);
  }
  // Taken over the whole history, not just the charted games.
  for (const GameSummary& game : games) view.bestWpm = std::max(view.bestWpm, game.wpm);
  for (const auto& [key, count] : keysMissedMost(games, kMissedKeysGames)) {
    // Keys arrive most missed first, so stopping here drops the least missed.
    if (view.missedKeys.size() == ProgressView::kKeysShown) break;
    // The history names the space bar; the page shows its tile.
    view.missedKeys.push_back({key == kSpaceKeyName ? std::string(" ") : key, count});
  }
  return view;
}
