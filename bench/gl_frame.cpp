// Whole frames of the real game code through the real OpenGL backend, in the
// real window: the start screen against the full-load scene, which the game
// binary cannot be played into (the pile ends a game long before 24 long
// words and 24 explosions share the screen). Run in a working directory made
// from the shipped assets, under X. Prints one line per round and a summary:
//   vortle_gl_frame [ROUNDS [FRAMES]]
// Each round measures FRAMES frames of each scene, the start screen first.
//   vortle_gl_frame --dump PREFIX
// instead writes both scenes, with the clock stopped so that they come out the
// same on every run, as PREFIX-start.ppm and PREFIX-full.ppm: two builds of the
// drawing code can then be compared pixel for pixel.
#include <GL/glew.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "FullLoadScene.h"
#include "platform/Draw.h"
#include "platform/Keyboard.h"
#include "platform/gl/GlDraw.h"
#include "platform/gl/SdlHost.h"
#include "shell/Game.h"
#include "shell/SoundCues.h"

namespace {

constexpr int kWarmUpFrames = 30;

double nowMs() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// SDL's window and clock, but nobody at the keyboard, and every presented
// frame timestamped as it returns from the swap.
class TimedHost : public SdlHost {
 public:
  std::uint32_t ticks() override { return clockStopped ? stoppedTicks : SdlHost::ticks(); }
  const std::uint8_t* keyboardState() override { return keys.data(); }
  void swapWindow() override {
    if (!dumpPath.empty()) {
      writeBackBuffer(dumpPath);
      dumpPath.clear();
    }
    SdlHost::swapWindow();
    lastSwapMs = nowMs();
  }
  std::array<std::uint8_t, kScancodeCount> keys{};
  double lastSwapMs = 0.0;
  bool clockStopped = false;
  std::uint32_t stoppedTicks = 0;
  std::string dumpPath;  // the next frame is also written here, then cleared

 private:
  static void writeBackBuffer(const std::string& path) {
    constexpr int kWidth = kWindowWidth, kHeight = kWindowHeight;
    std::vector<unsigned char> rgb(kWidth * kHeight * 3);
    drawQueuedQuads();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return;
    std::fprintf(out, "P6\n%d %d\n255\n", kWidth, kHeight);
    // OpenGL reads bottom row first; a picture file starts at the top.
    for (int row = kHeight - 1; row >= 0; --row) {
      std::fwrite(&rgb[static_cast<std::size_t>(row) * kWidth * 3], 1, kWidth * 3, out);
    }
    std::fclose(out);
  }
};

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

// The full-load scene is rebuilt well before it could change its nature: the
// explosions are halfway through their twelve pictures, or the falling word is
// still clear of the pile. On a busy machine one long frame can still finish
// an explosion or land the word; such a frame is rebuilt and not counted.
bool dueForRebuild(const Game& game) {
  return !fullload::intact(game) || game.hits.front().frame >= 6 ||
         game.fallingWords.back().yPos > 80.0f;
}

// Frame intervals, swap to swap; an interval spent rebuilding is left out.
std::vector<double> measure(Game& game, TimedHost& host, int frames, bool fullLoad) {
  std::vector<double> intervals;
  game.runFrame();
  for (int i = 0; i < frames; ++i) {
    const double previous = host.lastSwapMs;
    if (fullLoad && dueForRebuild(game)) {
      fullload::rebuild(game);
      game.runFrame();
      continue;
    }
    game.runFrame();
    intervals.push_back(host.lastSwapMs - previous);
  }
  return intervals;
}

// The start screen as the game first shows it: paused, no game, Options shut.
void backToStartScreen(Game& game) {
  game.fallingWords.clear();
  game.hits.clear();
  game.typedText.clear();
  game.inputLine->text.clear();
  game.scoreTally.reset();
  game.gameState.lastWord.clear();
  game.paused = true;
  game.onStartScreen = true;
  game.showGetReady = false;
  game.input->handleClick(fullload::kOptionsX, fullload::kOptionsY);
}

}  // namespace

// Both scenes with the clock stopped: nothing moves, nothing depends on speed.
int dumpScenes(Game& game, TimedHost& host, const std::string& prefix) {
  host.clockStopped = true;
  host.stoppedTicks = host.SdlHost::ticks();
  for (int i = 0; i < kWarmUpFrames; ++i) game.runFrame();
  host.dumpPath = prefix + "-start.ppm";
  game.runFrame();
  fullload::enter(game);
  fullload::showEveryPicture(game);
  for (int i = 0; i < kWarmUpFrames; ++i) game.runFrame();
  host.dumpPath = prefix + "-full.ppm";
  game.runFrame();
  return 0;
}

int main(int argc, char** argv) {
  const bool dump = argc > 2 && std::strcmp(argv[1], "--dump") == 0;
  const int rounds = argc > 1 && !dump ? std::atoi(argv[1]) : 40;
  const int frames = argc > 2 && !dump ? std::atoi(argv[2]) : 60;
  SdlHost::leaveSignalsAlone();
  SoundCues sounds;
  sounds.loadSounds();
  TimedHost host;
  if (const int status = host.open()) return status;
  Game game(host, sounds);
  if (game.startUp() != 0) return 1;
  if (dump) return dumpScenes(game, host, argv[2]);
  for (int i = 0; i < kWarmUpFrames; ++i) game.runFrame();

  // Short rounds, alternating, so that a machine whose speed drifts (other
  // people's work on shared cores) slows both scenes alike.
  std::vector<double> startFrames, fullFrames, ratios;
  for (int round = 0; round < rounds; ++round) {
    const std::vector<double> startRound = measure(game, host, frames, false);
    fullload::enter(game);
    for (int i = 0; i < kWarmUpFrames; ++i) game.runFrame();
    const std::vector<double> fullRound = measure(game, host, frames, true);
    backToStartScreen(game);
    for (int i = 0; i < kWarmUpFrames; ++i) game.runFrame();
    const double start = median(startRound), full = median(fullRound);
    std::printf("round %d: start screen %.3f ms, full load %.3f ms, ratio %.2f\n", round + 1, start,
                full, full / start);
    startFrames.insert(startFrames.end(), startRound.begin(), startRound.end());
    fullFrames.insert(fullFrames.end(), fullRound.begin(), fullRound.end());
    ratios.push_back(full / start);
  }
  std::printf("median frame: start screen %.3f ms, full load %.3f ms, ratio %.2f\n",
              median(startFrames), median(fullFrames), median(ratios));
  sounds.system.close();
  host.shutDown();
  return 0;
}
