// One word every five counted seconds of unpaused play.
#include <algorithm>
#include <cstdlib>

#include "shell/Game.h"

namespace {

constexpr std::int32_t kSecondsPerSpawn = 5;
constexpr int kRollRange = 1001;
constexpr int kSpawnXRange = 400;  // left edges 20 .. 419
constexpr int kSpawnXMin = 20;

}  // namespace

void Game::spawnStep() {
  spawnRoll = std::rand() % kRollRange + 1;
  if (spawnCounter == kSecondsPerSpawn) {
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
    restartSpawnCounter = true;
  }
  if (restartSpawnCounter) {
    spawnCounter = 0;
  } else {
    // Counting from the previous count keeps a counted second at 1001 ms, and
    // a jump (a pause, a long frame) counts nothing at all.
    previousSecond = currentSecond;
    const std::int64_t t = std::int64_t{currentSecond} + static_cast<std::int64_t>(frameSeconds);
    currentSecond = static_cast<std::int32_t>((std::int64_t{host.ticks()} - t) / 1000);
    if (currentSecond - previousSecond == 1 && currentSecond > highestSecond) spawnCounter += 1;
    highestSecond = std::max(highestSecond, currentSecond);
  }
  restartSpawnCounter = false;
}
