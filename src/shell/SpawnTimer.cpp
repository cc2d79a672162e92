// The counter step of the spawn beat.
#include "shell/SpawnTimer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {
constexpr std::int64_t kMsPerSecond = 1000;
// A gap rounded to whole counted seconds is off by at most half of one.
constexpr double kMostCarried = 0.5;
}  // namespace

void SpawnTimer::start(std::uint32_t ticksMs) {
  currentSecond = static_cast<std::int32_t>(ticksMs);
  previousSecond = 0;
  spawnCounter = 0;
  restartSpawnCounter = false;
  highestSecond = INT32_MIN;
  carriedSeconds = 0.0;
  secondsToNextAttempt = kSecondsPerAttempt;
}

void SpawnTimer::markAttempt(double secondsToNext) {
  restartSpawnCounter = true;
  // Decided now, on a counted second: a gap the pace changes in between
  // cannot bring a word between two counted seconds.
  const double wanted = secondsToNext - carriedSeconds;
  secondsToNextAttempt = std::max<std::int32_t>(1, static_cast<std::int32_t>(std::lround(wanted)));
  // Gaps under a second cannot be had: what they would owe is not kept.
  carriedSeconds = std::clamp(secondsToNextAttempt - wanted, -kMostCarried, kMostCarried);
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
