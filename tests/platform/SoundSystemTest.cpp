/*
 * Checks which files become sounds and what playing them reports, once without a device and once
 * with SDL's dummy one. The fixture writes one good and two unusable files, then hooks a recorder
 * to the system's onPlay, so the tests compare requested paths instead of listening.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "GameHarness.h"
#include "platform/SoundSystem.h"

namespace {

struct Recorded {
  std::vector<std::string> paths;
  void attach(SoundSystem& system) {
    // The callback keeps a pointer to this object, which must therefore stay in place for as long
    // as the system may play.
    system.onPlay = [this](SoundHandle, const std::string& path) { paths.push_back(path); };
  }
};

// Runs the same checks with no device (silent) and with SDL's dummy device,
// which mixes for real but outputs nothing.
class SoundSystemTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    writeWav(dir.path / "good.wav");
    writeText(dir.path / "broken.wav", "RIFF but not really a wave file");
    writeText(dir.path / "empty.mp3", "");
    if (GetParam()) {
      ::setenv("SDL_AUDIODRIVER", "dummy", 1);
      // The driver is chosen before this call because SDL reads the variable when audio starts.
      system.open(8);
      ASSERT_TRUE(system.deviceOpen);
    }
    recorded.attach(system);
  }
  ScratchDir dir{"sound"};
  SoundSystem system;
  Recorded recorded;
};

}  // namespace

TEST_P(SoundSystemTest, OnlyReadableWavFilesBecomeEffects) {
  struct Case {
    const char* path;
    bool ok;
  } cases[] = {{"good.wav", true}, {"missing.wav", false}, {"broken.wav", false}};
  for (const Case& c : cases) {
    // Starts as a made-up handle, so a failed load passes only if it writes kNoSound.
    SoundHandle handle = 42;
    EXPECT_EQ(system.createEffect(c.path, handle), c.ok) << c.path;
    EXPECT_EQ(handle != kNoSound, c.ok) << c.path;
  }
}

TEST_P(SoundSystemTest, EffectsOverlapAndFailedSoundsPlayNothing) {
  SoundHandle good = kNoSound, missing = kNoSound;
  ASSERT_TRUE(system.createEffect("good.wav", good));
  ASSERT_FALSE(system.createEffect("missing.wav", missing));
  for (int i = 0; i < 20; ++i) system.play(good);  // more than the channels: extras are dropped
  system.play(missing);
  system.play(kNoSound);
  system.update();
  // All 20 requests are recorded, even those that found no free channel, while the two unusable
  // handles add nothing.
  EXPECT_EQ(recorded.paths, std::vector<std::string>(20, "good.wav"));
}

TEST_P(SoundSystemTest, AStreamThatCannotBeCreatedIsSilentlyAbsent) {
  EXPECT_EQ(system.createLoopingStream("missing.mp3"), kNoSound);
  EXPECT_EQ(system.createLoopingStream("empty.mp3"), kNoSound);
}

INSTANTIATE_TEST_SUITE_P(Device, SoundSystemTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Open" : "Absent"; });
