// Whole frames at the rates players' machines run: slow displays, fast GPUs
// with vsync off, a jittery clock, and frames stretched by a stall.
#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <random>

#include "GameTestFixture.h"

namespace {

struct FrameRate {
  const char* name;
  std::uint32_t periodUs;  // one frame
  std::uint32_t jitterUs;  // each frame is the period give or take up to this
};

void PrintTo(const FrameRate& rate, std::ostream* out) {
  *out << rate.name;
}

constexpr std::uint32_t kUsPerMs = 1000;
constexpr std::uint64_t kUsPerSecond = 1000000;

class FrameRateTest : public GameTest, public ::testing::WithParamInterface<FrameRate> {
 protected:
  struct Release {
    std::uint64_t atUs;
    std::int32_t keyCode;
  };

  // One frame of the rate under test. Keys scheduled to come up by the end of
  // it are queued first, in their order, as the window system would.
  void step() { stepBy(nextFrameUs()); }
  void stepBy(std::uint64_t us) {
    elapsedUs += us;
    while (!scheduled.empty() && scheduled.front().atUs <= elapsedUs) {
      pushKeyRelease(scheduled.front().keyCode);
      scheduled.pop_front();
    }
    while (!scheduledKeys.empty() && scheduledKeys.front().atUs <= elapsedUs) {
      pushLayoutKeys({scheduledKeys.front().key});
      scheduledKeys.pop_front();
    }
    // Hundreds of thousands of frames: keep only the latest frame's drawing.
    drawRecord().clearCalls();
    h.frameMicros(static_cast<std::uint32_t>(us));
  }
  void runForMs(std::uint32_t ms) {
    const std::uint64_t end = elapsedUs + std::uint64_t{ms} * kUsPerMs;
    while (elapsedUs < end) step();
  }
  std::uint32_t nextFrameUs() {
    const FrameRate& rate = GetParam();
    if (rate.jitterUs == 0) return rate.periodUs;
    std::uniform_int_distribution<std::int32_t> jitter(-static_cast<std::int32_t>(rate.jitterUs),
                                                       static_cast<std::int32_t>(rate.jitterUs));
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(rate.periodUs) + jitter(random));
  }
  // Releases the keys gapMs apart, starting at the next frame.
  void scheduleReleases(const std::vector<std::int32_t>& keys, std::uint32_t gapMs) {
    std::uint64_t at = elapsedUs + 1;
    for (std::int32_t key : keys) {
      scheduled.push_back({at, key});
      at += std::uint64_t{gapMs} * kUsPerMs;
    }
  }

  // Key events as a keyboard makes them, each at its ms from the next frame;
  // events of one ms keep their order.
  struct TimedKey {
    std::uint64_t atUs;
    LayoutKey key;
  };
  void scheduleKeys(std::vector<TimedKey> keys) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const TimedKey& a, const TimedKey& b) { return a.atUs < b.atUs; });
    for (TimedKey& key : keys) {
      key.atUs = elapsedUs + 1 + key.atUs * kUsPerMs;
      scheduledKeys.push_back(key);
    }
  }

  std::uint64_t elapsedUs = 0;  // clock time the frames of this test have covered
  std::deque<Release> scheduled;
  std::deque<TimedKey> scheduledKeys;
  std::mt19937 random{20261214};
};

TEST_P(FrameRateTest, AWordComesEveryFiveSeconds) {
  startPlaying();
  std::vector<std::uint64_t> spawnedAtUs;
  std::int32_t spawned = game().gameState.wordCount;
  while (spawnedAtUs.size() < 7 && elapsedUs < 60 * kUsPerSecond) {
    step();
    if (game().gameState.wordCount == spawned) continue;
    spawned = game().gameState.wordCount;
    spawnedAtUs.push_back(elapsedUs);
    // Only the pace matters here; an empty play area keeps each frame cheap.
    game().fallingWords.clear();
  }
  ASSERT_EQ(spawnedAtUs.size(), 7u);
  for (std::size_t i = 1; i < spawnedAtUs.size(); ++i) {
    const double gap = static_cast<double>(spawnedAtUs[i] - spawnedAtUs[i - 1]) / kUsPerSecond;
    EXPECT_NEAR(gap, 5.0, 0.2) << "between spawns " << i << " and " << i + 1;
  }
}

// The gentle pace keeps its beat and its fall at every rate: 14 counted
// seconds between words, 12 px a second.
TEST_P(FrameRateTest, TheGentlePaceKeepsItsBeatAndItsFall) {
  game().pace.kind = PaceKind::gentle;
  startPlaying();
  std::vector<std::uint64_t> spawnedAtUs;
  std::int32_t spawned = game().gameState.wordCount;
  float firstY = -1.0f;
  std::uint64_t firstAtUs = 0;
  while (spawnedAtUs.size() < 3 && elapsedUs < 60 * kUsPerSecond) {
    step();
    if (game().gameState.wordCount != spawned) {
      spawned = game().gameState.wordCount;
      spawnedAtUs.push_back(elapsedUs);
    }
    if (firstY < 0.0f && !game().fallingWords.empty() && game().fallingWords.front().yPos > 0.0f) {
      firstY = game().fallingWords.front().yPos;
      firstAtUs = elapsedUs;
    }
  }
  ASSERT_EQ(spawnedAtUs.size(), 3u);
  EXPECT_NEAR(static_cast<double>(spawnedAtUs[2] - spawnedAtUs[1]) / kUsPerSecond, 14.014, 0.2);
  // The first word has fallen from firstY since firstAtUs, at 12 px a second.
  const double seconds = static_cast<double>(elapsedUs - firstAtUs) / kUsPerSecond;
  EXPECT_NEAR((game().fallingWords.front().yPos - firstY) / seconds, 12.0, 0.3);
}

TEST_P(FrameRateTest, EachLeftPressTogglesThePauseOnce) {
  startPlaying();
  runForMs(300);
  ASSERT_FALSE(game().paused);
  bool expected = false;
  for (std::uint32_t holdMs : {100u, 140u, 180u, 220u, 250u}) {
    int toggles = 0;
    bool last = game().paused;
    const auto countToggle = [&] {
      toggles += game().paused != last;
      last = game().paused;
    };
    h.host.keys[kScancodeLeft] = 1;
    const std::uint64_t releaseAt = elapsedUs + std::uint64_t{holdMs} * kUsPerMs;
    while (elapsedUs < releaseAt) {
      step();
      countToggle();
    }
    h.host.keys[kScancodeLeft] = 0;
    const std::uint64_t nextPressAt = elapsedUs + 300 * kUsPerMs;
    while (elapsedUs < nextPressAt) {
      step();
      countToggle();
    }
    expected = !expected;
    EXPECT_EQ(toggles, 1) << "press held " << holdMs << " ms";
    EXPECT_EQ(game().paused, expected) << "after the press held " << holdMs << " ms";
  }
}

TEST_P(FrameRateTest, KeysThatComeUpTogetherTypeInTheirOrder) {
  struct Case {
    const char* name;
    std::vector<std::int32_t> keys;
    const char* fallingWord;  // destroyed by the keys; null when none is placed
    const char* typedAfter;
  } cases[] = {
      {"overlapping presses", {'t', 'o', 'e'}, "TOE", ""},
      {"a word with a space", {'s', 'e', 'a', ' ', 'l', 'i', 'o', 'n'}, "SEA LION", ""},
      {"a double letter", {'b', 'o', 'o', 'k'}, "BOOK", ""},
      {"backspace between letters", {'a', 'b', '\b', 'c'}, nullptr, "AC"},
  };
  for (const Case& c : cases) {
    startPlaying();
    game().typedText.clear();
    if (c.fallingWord) h.addWord(c.fallingWord, 40, 10);
    const std::int32_t scoreBefore = game().gameState.score;
    // A fast typist's releases, 4 ms apart: inside one frame at 60 Hz.
    scheduleReleases(c.keys, 4);
    runForMs(100);
    EXPECT_EQ(game().typedText, c.typedAfter) << c.name;
    if (c.fallingWord) {
      EXPECT_TRUE(game().fallingWords.empty()) << c.name << ": the word is still there";
      EXPECT_EQ(game().gameState.score - scoreBefore,
                static_cast<std::int32_t>(std::string(c.fallingWord).size()))
          << c.name;
    }
  }
}

// SDL's scancode of a letter or digit key where a US keyboard has it.
std::int32_t scancodeOf(char key) {
  if (key >= 'a' && key <= 'z') return 4 + (key - 'a');
  return key == '0' ? 39 : 30 + (key - '1');
}

// Fast typists' overlapping keys, at every rate: typed in the order pressed,
// however the releases fall into frames.
TEST_P(FrameRateTest, OverlappingKeysTypeTheWordAsPressed) {
  using Keys = std::vector<TimedKey>;
  // One key's press with the text the layout gives it, and its release.
  const auto stroke = [](char key, std::uint64_t downMs, std::uint64_t upMs, const char* text) {
    const std::int32_t scancode = scancodeOf(key);
    return Keys{{downMs, keyDown(scancode, key)}, {downMs, textOf(text)},
                {upMs, keyUp(scancode, key)}};
  };
  const auto joined = [](std::initializer_list<Keys> parts) {
    Keys out;
    for (const Keys& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
  };
  constexpr std::int32_t kScanShift = 225;
  struct Case {
    const char* name;
    const char* word;
    Keys keys;
  };
  std::vector<Case> cases = {
      {"t down, o down, o up, t up, e", "TOE",
       joined({stroke('t', 0, 90, "t"), stroke('o', 60, 80, "o"), stroke('e', 150, 200, "e")})},
      {"c, a, t down, then up backwards", "CAT",
       joined({stroke('c', 0, 160, "c"), stroke('a', 40, 140, "a"), stroke('t', 80, 120, "t")})},
      {"Shift let go before its key", "A!",
       joined({stroke('a', 0, 30, "a"), Keys{{60, keyDown(kScanShift, SDLK_LSHIFT)}},
               stroke('1', 90, 150, "!"), Keys{{120, keyUp(kScanShift, SDLK_LSHIFT)}}})},
      {"KEYBOARD, a key every 70 ms, held 150 and 40 ms in turn", "KEYBOARD", {}},
  };
  static const char* const kLetters[] = {"k", "e", "y", "b", "o", "a", "r", "d"};
  for (std::uint64_t i = 0; i < 8; ++i) {
    const Keys key = stroke(kLetters[i][0], 70 * i, 70 * i + (i % 2 == 0 ? 150 : 40), kLetters[i]);
    cases.back().keys.insert(cases.back().keys.end(), key.begin(), key.end());
  }
  startPlaying();
  for (const Case& c : cases) {
    game().typedText.clear();
    h.addWord(c.word, 40, 10);
    const std::int32_t scoreBefore = game().gameState.score;
    scheduleKeys(c.keys);
    runForMs(1000);
    EXPECT_EQ(game().typedText, "") << c.name;
    EXPECT_TRUE(std::none_of(game().fallingWords.begin(), game().fallingWords.end(),
                             [&](const TextBlock& word) { return word.word == c.word; }))
        << c.name << ": the word is still there";
    EXPECT_EQ(game().gameState.score - scoreBefore, static_cast<std::int32_t>(std::strlen(c.word)))
        << c.name;
    game().fallingWords.clear();
  }
}

TEST_P(FrameRateTest, AfterALongFrameAFallingWordIsStillInThePlayAreaAboveThePile) {
  constexpr std::int32_t kFloorY = 475;  // a landed word's top on the floor
  constexpr std::int32_t kWordHeight = 25;
  constexpr std::int32_t kPlayAreaBottom = 500;
  // One bounded step past the floor, pulled back a pixel.
  const auto longestStep = static_cast<std::int32_t>(100.0f * kLongestMotionSeconds);
  for (double longSeconds : {0.016, 0.5, 2.0, 8.0}) {
    startPlaying();
    TextBlock& pile = h.addWord("BUS", 100, kFloorY);
    pile.moving = false;
    h.addWord("CAT", 100, 430);   // 20 px above the pile
    h.addWord("DRUM", 300, 470);  // about to reach the floor
    runForMs(50);
    stepBy(static_cast<std::uint64_t>(longSeconds * kUsPerSecond));
    for (const TextBlock& word : game().fallingWords) {
      if (word.word != "CAT" && word.word != "DRUM") continue;
      EXPECT_GE(word.AABB.y, 0) << word.word << " after " << longSeconds << " s";
      EXPECT_LE(word.AABB.y, kFloorY + longestStep)
          << word.word << " after " << longSeconds << " s";
      EXPECT_LT(word.AABB.y, kPlayAreaBottom) << word.word << " after " << longSeconds << " s";
    }
    runForMs(1000);
    // A spawned word may have joined them; the three placed ones come first.
    ASSERT_GE(game().fallingWords.size(), 3u);
    const TextBlock& cat = game().fallingWords[1];
    EXPECT_FALSE(cat.moving) << "after " << longSeconds << " s";
    EXPECT_LT(cat.AABB.y, kFloorY) << "passed through the pile after " << longSeconds << " s";
    EXPECT_GE(cat.AABB.y + kWordHeight, kFloorY) << "landed on the pile, not in the air";
    const TextBlock& drum = game().fallingWords[2];
    EXPECT_FALSE(drum.moving);
    EXPECT_LE(drum.AABB.y, kFloorY + longestStep) << "after " << longSeconds << " s";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rates, FrameRateTest,
    ::testing::Values(FrameRate{"fps30", 33333, 0}, FrameRate{"fps50", 20000, 0},
                      FrameRate{"fps60", 16667, 0}, FrameRate{"fps144", 6944, 0},
                      FrameRate{"fps1000", 1000, 0}, FrameRate{"fps4000", 250, 0},
                      FrameRate{"fps20000", 50, 0}, FrameRate{"fps60_jitter1ms", 16667, 1000}),
    [](const ::testing::TestParamInfo<FrameRate>& info) { return std::string(info.param.name); });

}  // namespace
