// Words on the pace's beat: every five counted seconds of unpaused play at
// the normal pace.
#include <cstdlib>
#include <optional>

#include "shell/Game.h"

namespace {

constexpr int kRollRange = 1001;
constexpr int kSpawnXRange = 400;  // left edges 20 .. 419
constexpr int kSpawnXMin = 20;

}  // namespace

void Game::spawnWord(const WordPool& pool, std::int32_t x, std::size_t pick) {
  // A challenge's words come from its own sequence, drawn only for a word
  // that falls: a blocked attempt takes nothing from it, so the nth word of
  // a game is the same whenever it comes.
  std::optional<ChallengeDraw> drawn;
  if (challenge.seed) {
    drawn = challenge.nextWord(kSpawnXMin, kSpawnXRange, pool.size(), TextBlock::kPaletteSize);
    x = drawn->x;
    pick = drawn->pick;
  }
  const std::string& text = wordList.lines[pool[pick]];
  fallingWords.emplace_back(textureTable, x, text);
  if (drawn) fallingWords.back().color = fallingWords.back().palette.at(drawn->colour);
  gameState.lastWord = text;
  scoreTally.countSpawn();
}

void Game::spawnText(std::int32_t x, const std::string& text) {
  fallingWords.emplace_back(textureTable, x, text);
  gameState.lastWord = text;
  scoreTally.countSpawn();
}

void Game::spawnStep() {
  spawnRoll = std::rand() % kRollRange + 1;
  if (spawnTimer.attemptDue()) {
    if (fallingWords.size() < kMaxWords && !gameOver) {
      std::srand(host.ticks() + static_cast<unsigned>(spawnRoll));
      const std::int32_t x = std::rand() % kSpawnXRange + kSpawnXMin;
      const WordPool pool = wordList.pool(gameState.category);
      // A lesson's words and a practice's come in their own order; a lesson
      // whose words have all come gives no more.
      if (std::optional<std::string> queued = queuedWord()) {
        if (!queued->empty()) spawnText(x, *queued);
      } else if (pool.size() > 0) {
        // A word list with no words at all has nothing to offer: the attempt
        // passes, the beat goes on.
        const std::size_t pick = static_cast<std::size_t>(std::rand()) % pool.size();
        spawnWord(pool, x, pick);
      }
    }
    // A blocked attempt still restarts the count: the next comes on the beat.
    spawnTimer.markAttempt(pace.now.secondsBetweenWords);
  }
  spawnTimer.step(host.ticks(), frameSeconds);
}
