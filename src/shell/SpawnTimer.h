#pragma once
// The beat words spawn on: seconds of unpaused play, counted from the clock
// in the frames that update the game.
#include <cstdint>

class SpawnTimer {
 public:
  // Counted seconds between two spawn attempts at the normal pace.
  static constexpr std::int32_t kSecondsPerAttempt = 5;

  // At start-up: the tick reading in ms stands in for the first count, and
  // nothing is counted yet.
  void start(std::uint32_t ticksMs);
  // A spawn attempt is due in this updating frame.
  bool attemptDue() const { return spawnCounter >= secondsToNextAttempt; }
  // The attempt happened, whether or not a word could be placed. The next
  // comes after the whole counted seconds nearest the pace's gap (at least
  // one; kSecondsPerAttempt at the normal pace); what that rounds off is
  // carried on, so a gap of 2.5 comes as 3, 2, 3, 2 ...
  void markAttempt(double secondsToNext = kSecondsPerAttempt);
  // The counter step that closes every updating frame: after an attempt the
  // count starts again; otherwise a new counted second may be counted.
  void step(std::uint32_t ticksMs, float frameSeconds);

  std::int32_t currentSecond = 0;    // ms at start-up, then the counted second of the last step
  std::int32_t previousSecond = 0;   // currentSecond of the step before; 0 at start-up
  std::int32_t spawnCounter = 0;     // counted seconds since the last attempt; 0 at start-up
  bool restartSpawnCounter = false;  // an attempt happened this frame; set by markAttempt
  // Counted seconds from the last attempt to the next; set at each attempt.
  std::int32_t secondsToNextAttempt = kSecondsPerAttempt;
  double carriedSeconds = 0.0;  // how much longer than asked the gaps so far have been, within ±0.5
  // Highest count any step has reached. Frames that share a millisecond make
  // the count swing between k and k+1; only a new high counts, so thousands
  // of frames a second keep the five-second beat.
  std::int32_t highestSecond = INT32_MIN;
};
