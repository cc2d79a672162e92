// The pace in the game: what it starts from and what each frame asks.
#include "base/Utf8.h"
#include "shell/Game.h"
#include "shell/ProgressSummary.h"

namespace {

// The games whose speed adaptive starts from.
constexpr std::size_t kRecentGames = 5;

// The average word of every word the list can spawn, in characters as the
// tiles show them; the shipped words' when the list has none.
double meanCharacters(const WordList& list) {
  const WordPool pool = list.pool("default");
  if (pool.size() == 0) return Pace::kShippedCharactersPerWord;
  double characters = 0.0;
  for (std::size_t i = 0; i < pool.size(); ++i) {
    characters += static_cast<double>(characterCount(list.lines[pool[i]]));
  }
  return characters / static_cast<double>(pool.size());
}

}  // namespace

std::optional<GameFileId> paceBadgePicture(PaceKind kind) {
  switch (kind) {
    case PaceKind::gentle:
      return GameFileId::paceGentleBadge;
    case PaceKind::rising:
      return GameFileId::paceRisingBadge;
    case PaceKind::adaptive:
      return GameFileId::paceAdaptiveBadge;
    case PaceKind::normal:
      break;
  }
  return std::nullopt;
}

void Game::preparePace() {
  if (pace.kind != PaceKind::adaptive) return;
  pace.charactersPerWord = meanCharacters(wordList);
  // A history that cannot be read is a newcomer's: the pace starts gently.
  pace.recentWpm = recentWordsPerMinute(
      readHistory(readHistoryFile(history.path).bytes, kRecentGames).games, kRecentGames);
}

void Game::applyPace() {
  pace.update(playStats.playSeconds, static_cast<double>(playStats.charactersRight),
              playStats.wordsLanded);
}
