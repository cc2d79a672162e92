// Words on the pace's beat: every five counted seconds of unpaused play at
// the normal pace.
#include <cstdlib>

#include "shell/Game.h"

namespace {

constexpr int kRollRange = 1001;
constexpr int kSpawnXRange = 400;  // left edges 20 .. 419
constexpr int kSpawnXMin = 20;

}  // namespace

void Game::spawnStep() {
  spawnRoll = std::rand() % kRollRange + 1;
  if (spawnTimer.attemptDue()) {
    if (fallingWords.size() < kMaxWords && !gameOver) {
      std::srand(host.ticks() + static_cast<unsigned>(spawnRoll));
      const std::int32_t x = std::rand() % kSpawnXRange + kSpawnXMin;
      const WordPool pool = wordList.pool(gameState.category);
      // A word list with no words at all has nothing to offer: the attempt
      // passes, the beat goes on.
      if (pool.size() > 0) {
        const std::size_t pick = static_cast<std::size_t>(std::rand()) % pool.size();
        const std::string& text = wordList.lines[pool[pick]];
        fallingWords.emplace_back(textureTable, x, text);
        gameState.lastWord = text;
        scoreTally.countSpawn();
      }
    }
    // A blocked attempt still restarts the count: the next comes on the beat.
    spawnTimer.markAttempt(pace.now.secondsBetweenWords);
  }
  spawnTimer.step(host.ticks(), frameSeconds);
}
