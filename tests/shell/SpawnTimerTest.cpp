#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "shell/SpawnTimer.h"

namespace {

// Steps the timer through frames of frameUs microseconds for ms of clock
// time, each frame reading the clock in whole ms as SDL does; the tick of
// every frame that counted a second.
std::vector<std::uint32_t> countedAt(SpawnTimer& timer, std::uint64_t& nowUs, std::uint64_t frameUs,
                                     std::uint64_t ms) {
  std::vector<std::uint32_t> ticks;
  const std::uint64_t end = nowUs + ms * 1000;
  // Cut to whole ms like the tick in the loop, so short frames pass a delta of 0 until the reading
  // moves: at 250 us, three frames in four.
  auto previousTick = static_cast<std::uint32_t>(nowUs / 1000);
  while (nowUs < end) {
    nowUs += frameUs;
    const auto tick = static_cast<std::uint32_t>(nowUs / 1000);
    const std::int32_t before = timer.spawnCounter;
    timer.step(tick, static_cast<float>((tick - previousTick) / 1000.0));
    previousTick = tick;
    if (timer.spawnCounter != before) ticks.push_back(tick);
  }
  return ticks;
}

}  // namespace

TEST(SpawnTimer, ACountedSecondLasts1001MsAtAnyFrameLength) {
  struct Case {
    const char* name;
    std::uint64_t frameUs;
  } cases[] = {{"30 Hz", 33333},
               {"60 Hz", 16667},
               {"1 ms", 1000},
               {"4,000 a second", 250},
               {"20,000 a second", 50}};
  for (const Case& c : cases) {
    SpawnTimer timer;
    std::uint64_t nowUs = 1'000'000;
    timer.start(static_cast<std::uint32_t>(nowUs / 1000));
    countedAt(timer, nowUs, c.frameUs, 500);  // the first counts come as the clock is caught up
    // 6000 / 1001 is just under 6, so this window holds five or six counts, depending on where in
    // a second it begins.
    const std::vector<std::uint32_t> ticks = countedAt(timer, nowUs, c.frameUs, 6000);
    ASSERT_GE(ticks.size(), 5u) << c.name;
    ASSERT_LE(ticks.size(), 6u) << c.name;
    // The frame length rounded up is the leeway: 33333 us gives 34 ms, so gaps of 967 to 1035
    // pass, while 250 us gives 1 ms and allows only 1000 to 1002.
    const auto frameMs = static_cast<std::int64_t>(c.frameUs / 1000 + 1);
    for (std::size_t i = 1; i < ticks.size(); ++i) {
      const std::int64_t gap = std::int64_t{ticks[i]} - ticks[i - 1];
      EXPECT_GE(gap, 1001 - frameMs) << c.name << ", second " << i;
      EXPECT_LE(gap, 1001 + frameMs) << c.name << ", second " << i;
    }
  }
}

TEST(SpawnTimer, TheFirstStepCountsNothing) {
  SpawnTimer timer;
  timer.start(5000);
  timer.step(6001, 0.016f);
  EXPECT_EQ(timer.spawnCounter, 0);
  EXPECT_EQ(timer.previousSecond, 5000);
  EXPECT_FALSE(timer.attemptDue());
}

TEST(SpawnTimer, AJumpOfMoreThanASecondCountsNothing) {
  SpawnTimer timer;
  std::uint64_t nowUs = 1'000'000;
  timer.start(1000);
  countedAt(timer, nowUs, 16000, 3000);
  const std::int32_t counted = timer.spawnCounter;
  const auto tick = static_cast<std::uint32_t>(nowUs / 1000);
  timer.step(tick + 8000, 8.0f);  // the process was stopped for 8 s
  EXPECT_EQ(timer.spawnCounter, counted);
  EXPECT_GT(timer.currentSecond - timer.previousSecond, 1);
  // Moves the local clock by the same 8 s, so that the frames below go on from the tick last
  // stepped instead of jumping back.
  nowUs += 8'000'000;
  EXPECT_FALSE(countedAt(timer, nowUs, 16000, 1100).empty()) << "the beat goes on";
}

TEST(SpawnTimer, ACountThatSwingsBackIsNotCountedAgain) {
  SpawnTimer timer;
  timer.currentSecond = 1;
  timer.previousSecond = 0;
  timer.highestSecond = 1;
  // Frames that share the millisecond 2001: (2001 - 1) / 1000 reaches 2, then
  // (2001 - 2) / 1000 swings back to 1, and up to 2 again.
  for (int frame = 0; frame < 6; ++frame) timer.step(2001, 0.0f);
  // Six frames reach 2 three times, but only the first of them rises above highestSecond.
  EXPECT_EQ(timer.spawnCounter, 1);
  EXPECT_EQ(timer.highestSecond, 2);
}

TEST(SpawnTimer, AnAttemptRestartsTheCountAndLeavesTheSeconds) {
  SpawnTimer timer;
  timer.start(0);
  // These ticks fall exactly where a second changes: with second 1 standing, (2001 - 1) / 1000 is
  // 2.
  for (std::uint32_t ms = 1000; timer.spawnCounter < SpawnTimer::kSecondsPerAttempt; ms += 1001) {
    timer.step(ms, 0.0f);
  }
  EXPECT_TRUE(timer.attemptDue());
  const std::int32_t second = timer.currentSecond;
  timer.markAttempt();
  // The count is read only after one more step, which must also leave the restart flag down.
  timer.step(7000, 0.0f);
  EXPECT_EQ(timer.spawnCounter, 0);
  EXPECT_EQ(timer.currentSecond, second);
  EXPECT_FALSE(timer.restartSpawnCounter);
}

// The counted seconds between attempts for a run of gaps the pace asks for,
// each set just before the attempt it follows.
std::vector<std::int32_t> attemptGaps(const std::vector<double>& asked) {
  SpawnTimer timer;
  timer.start(0);
  std::vector<std::int32_t> gaps;
  std::uint32_t tick = 0;
  std::int32_t sinceLast = 0;
  timer.step(tick, 0.0f);
  for (double gap : asked) {
    timer.markAttempt(gap);
    timer.step(tick, 0.0f);
    sinceLast = 0;
    while (!timer.attemptDue()) {
      tick += 1001;
      timer.step(tick, 0.0f);
      sinceLast += 1;
    }
    gaps.push_back(sinceLast);
  }
  return gaps;
}

TEST(SpawnTimer, AGapOfPartSecondsComesAsWholeCountedSecondsThatAverageIt) {
  struct Case {
    const char* name;
    std::vector<double> asked;
    std::vector<std::int32_t> counted;
  } cases[] = {
      {"normal", {5, 5, 5}, {5, 5, 5}},
      {"gentle", {14, 14}, {14, 14}},
      {"two and a half", {2.5, 2.5, 2.5, 2.5}, {3, 2, 3, 2}},
      {"a third over one", {1.34, 1.34, 1.34, 1.34}, {1, 2, 1, 1}},
      // Never two words in one counted second, however short the gap asked.
      {"under a second", {0.3, 0.3}, {1, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(attemptGaps(c.asked), c.counted) << c.name;
  }
}
