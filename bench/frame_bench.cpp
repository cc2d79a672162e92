// The game's own work per frame: Game::runFrame with drawing recorded instead
// of rasterised, so what is timed is the game's logic and its draw calls, not
// the driver. Every heap allocation in the process is counted (operator new
// and SDL's allocator), so a steady frame can be shown to allocate nothing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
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
    // The shipped pictures, where there are any, so that every picture is
    // drawn at the size the player sees.
    const std::filesystem::path shipped = std::filesystem::path(VORTLE_ASSET_DIR) / "images";
    std::error_code error;
    std::filesystem::copy(shipped, dir.path / "images",
                          std::filesystem::copy_options::overwrite_existing, error);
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

// Window pixels covered by the quads of one frame, overlaps counted as often as
// they are drawn: the work a software rasterizer has to do for the frame.
double pixelsDrawn(const std::vector<DrawCall>& calls) {
  double pixels = 0;
  for (const DrawCall& c : calls) {
    const std::int32_t w = std::min(c.x + c.w, kWindowWidth) - std::max(c.x, 0);
    const std::int32_t h = std::min(c.y + c.h, kWindowHeight) - std::max(c.y, 0);
    if (w > 0 && h > 0) pixels += static_cast<double>(w) * h;
  }
  return pixels;
}

void reportPerFrame(benchmark::State& state, long allocations) {
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.counters["draws/frame"] = static_cast<double>(drawRecord().calls.size());
  state.counters["pixels/frame"] = pixelsDrawn(drawRecord().calls);
}

void BM_StartScreenFrame(benchmark::State& state) {
  Scene scene;
  const long before = allocationCount();
  for (auto _ : state) {
    drawRecord().calls.clear();
    scene.h.frame();
  }
  reportPerFrame(state, allocationCount() - before);
}
BENCHMARK(BM_StartScreenFrame);

void BM_FullLoadFrame(benchmark::State& state) {
  Scene scene;
  scene.fullLoad();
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
  }
  if (!fullload::intact(scene.h.game)) {
    state.SkipWithError("the full-load scene fell apart while measured");
  }
  reportPerFrame(state, allocations);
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
