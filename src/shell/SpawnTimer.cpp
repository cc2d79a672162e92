// The counter step of the spawn beat.
#include "shell/SpawnTimer.h"

#include <algorithm>
#include <cstdint>

namespace {
constexpr std::int64_t kMsPerSecond = 1000;
}  // namespace

void SpawnTimer::start(std::uint32_t ticksMs) {
  currentSecond = static_cast<std::int32_t>(ticksMs);
  previousSecond = 0;
  spawnCounter = 0;
  restartSpawnCounter = false;
  highestSecond = INT32_MIN;
}

void SpawnTimer::step(std::uint32_t ticksMs, float frameSeconds) {
  if (restartSpawnCounter) {
    spawnCounter = 0;
  } else {
    // Counting from the previous count keeps a counted second at 1001 ms, and
    // a jump (a pause, a long frame) counts nothing at all.
    previousSecond = currentSecond;
    const std::int64_t t = std::int64_t{currentSecond} + static_cast<std::int64_t>(frameSeconds);
    currentSecond = static_cast<std::int32_t>((std::int64_t{ticksMs} - t) / kMsPerSecond);
    if (currentSecond - previousSecond == 1 && currentSecond > highestSecond) spawnCounter += 1;
    highestSecond = std::max(highestSecond, currentSecond);
  }
  restartSpawnCounter = false;
}
