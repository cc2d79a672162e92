// The game's own work per frame: Game::runFrame with drawing recorded instead
// of rasterised, so what is timed is the game's logic and its draw calls, not
// the driver. Every heap allocation in the process is counted (operator new
// and SDL's allocator), so a steady frame can be shown to allocate nothing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "FullLoadScene.h"
#include "GameHarness.h"
#include "counting_allocator.h"
#include "data/HistoryFile.h"
#include "platform/HistoryAppend.h"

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

// A history of this many games, each with missed keys and words, as a
// player of some months has.
constexpr int kHistoryGames = 10000;

std::string fullHistory(int games) {
  std::string text = std::string(kHistoryHeader) + "\n";
  for (int i = 0; i < games; ++i) {
    GameSummary game;
    game.ended = "2027-01-02T09:15:03+01:00";
    game.seconds = 180.5;
    game.score = 120 + i % 50;
    game.wordsTyped = 20;
    game.wordsLanded = 4;
    game.characters = 130;
    game.wpm = 20.0 + i % 40;
    game.accuracy = 70.0 + i % 30;
    game.wordList = "words.txt";
    game.missedKeys = {{"E", 3}, {"R", 2}, {"Space", 1}};
    game.missedWords = {"POLAR BEAR", "CAT", "SEA LION", "TRAIN"};
    text += historyLine(game);
  }
  return text;
}

// The progress page open over the full-load scene, from a full history: the
// page reads the file as it opens, then each frame only draws.
void BM_ProgressPageFrame(benchmark::State& state) {
  Scene scene;
  {
    std::ofstream out(scene.dir.path / "history.csv", std::ios::binary);
    out << fullHistory(kHistoryGames);
  }
  scene.fullLoad();
  scene.h.game.toggleProgressPage();
  if (!scene.h.game.progressPage->open || !scene.h.game.progressPage->view.hasGames) {
    state.SkipWithError("the progress page did not open on the history");
    return;
  }
  // The first frame looks up the page's tiles in its own table once.
  scene.h.frame();
  long allocations = 0;
  for (auto _ : state) {
    drawRecord().calls.clear();
    const long before = allocationCount();
    scene.h.frame();
    allocations += allocationCount() - before;
  }
  reportPerFrame(state, allocations);
}
BENCHMARK(BM_ProgressPageFrame);

// Opening the page: reading and summing up a full history.
void BM_ProgressPageOpen(benchmark::State& state) {
  Scene scene;
  {
    std::ofstream out(scene.dir.path / "history.csv", std::ios::binary);
    out << fullHistory(kHistoryGames);
  }
  for (auto _ : state) {
    scene.h.game.toggleProgressPage();
    scene.h.game.toggleProgressPage();
  }
}
BENCHMARK(BM_ProgressPageOpen)->Unit(benchmark::kMillisecond);

// A game's line appended at its end, to a full history (each append past the
// cap rewrites the file without its oldest line).
void BM_HistoryAppendAtGameEnd(benchmark::State& state) {
  ScratchDir dir{"bench-history"};
  const std::string path = (dir.path / "history.csv").string();
  {
    std::ofstream out(path, std::ios::binary);
    out << fullHistory(static_cast<int>(state.range(0)));
  }
  GameSummary game;
  game.ended = "2027-01-02T09:15:03+01:00";
  game.wordList = "words.txt";
  game.missedWords = {"CAT"};
  const std::string line = historyLine(game);
  for (auto _ : state) {
    const HistoryAppendResult result =
        appendHistoryLine(path, kHistoryHeader, line, kHistoryMaxGames);
    if (!result.saved) state.SkipWithError(result.why.c_str());
  }
}
BENCHMARK(BM_HistoryAppendAtGameEnd)->Arg(10)->Arg(kHistoryGames)->Unit(benchmark::kMillisecond);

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
