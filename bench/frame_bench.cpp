// The game's own work per frame: Game::runFrame with drawing recorded instead
// of rasterised, so what is timed is the game's logic and its draw calls, not
// the driver. Every heap allocation in the process is counted (operator new
// and SDL's allocator), so a steady frame can be shown to allocate nothing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "FullLoadScene.h"
#include "GameHarness.h"
#include "counting_allocator.h"

namespace {

// Frames between two rebuilds of the full-load scene: 0.8 s of game time, well
// inside an explosion's 1.5 s, and too short for the falling word to land.
constexpr int kFramesPerScene = 50;

std::string wordFile() {
  std::string text;
  std::size_t n = 0;
  for (const char* header :
       {"#ANIMALS", "#PLACES", "#THINGS", "#TRANSPORTATION", "#MUSIC", "#ANIME"}) {
    text += std::string(header) + "\n" + fullload::word(n++) + "\n";
  }
  return text;
}

// A game started in a scratch folder with every file it loads.
struct Scene {
  ScratchDir dir{"bench"};
  GameHarness h;

  Scene() {
    writeGameFiles(dir.path, wordFile(), "1000000\nABC");
    if (h.startUp() != 0) std::abort();
    drawRecord().calls.reserve(4096);
    h.frame();
  }

  void fullLoad() {
    fullload::enter(h.game);
    // Lets the input line's copy of the text grow to its full length once;
    // that is the typing's allocation, not the frame's.
    h.frame();
    fullload::rebuild(h.game);
  }
};

void reportPerFrame(benchmark::State& state, long allocations, std::size_t drawsPerFrame) {
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.counters["draws/frame"] = static_cast<double>(drawsPerFrame);
}

void BM_StartScreenFrame(benchmark::State& state) {
  Scene scene;
  std::size_t draws = 0;
  const long before = allocationCount();
  for (auto _ : state) {
    drawRecord().calls.clear();
    scene.h.frame();
    draws = drawRecord().calls.size();
  }
  reportPerFrame(state, allocationCount() - before, draws);
}
BENCHMARK(BM_StartScreenFrame);

void BM_FullLoadFrame(benchmark::State& state) {
  Scene scene;
  scene.fullLoad();
  std::size_t draws = 0;
  long allocations = 0;
  int framesLeft = kFramesPerScene;
  for (auto _ : state) {
    if (--framesLeft == 0) {
      state.PauseTiming();
      fullload::rebuild(scene.h.game);
      framesLeft = kFramesPerScene;
      state.ResumeTiming();
    }
    drawRecord().calls.clear();
    const long before = allocationCount();
    scene.h.frame();
    allocations += allocationCount() - before;
    draws = drawRecord().calls.size();
  }
  if (!fullload::intact(scene.h.game)) {
    state.SkipWithError("the full-load scene fell apart while measured");
  }
  reportPerFrame(state, allocations, draws);
}
BENCHMARK(BM_FullLoadFrame);

}  // namespace

int main(int argc, char** argv) {
  // Before SDL allocates anything, so its own allocations are counted too.
  countSdlAllocations();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
