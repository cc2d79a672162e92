// The history's readers against what an outside test fed them: a line with
// very many different missed keys (the count must stay linear: double the
// keys, about double the time), and reading a history's games.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "data/HistoryFile.h"
#include "shell/ProgressSummary.h"

namespace {

// A game whose line names `keys` different characters, each missed once:
// every three-byte UTF-8 character from U+4E00 on.
GameSummary gameMissing(std::size_t keys) {
  GameSummary game;
  game.ended = "2027-01-02T09:15:03+01:00";
  for (std::size_t i = 0; i < keys; ++i) {
    const unsigned code = 0x4E00 + static_cast<unsigned>(i % 0x5000);
    std::string key;
    key += static_cast<char>(0xE0 | (code >> 12));
    key += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    key += static_cast<char>(0x80 | (code & 0x3F));
    if (i >= 0x5000) key += std::to_string(i);  // past the range: distinct all the same
    game.missedKeys.emplace_back(key, 1);
  }
  return game;
}

void BM_KeysMissedMost(benchmark::State& state) {
  const std::vector<GameSummary> games = {gameMissing(static_cast<std::size_t>(state.range(0)))};
  for (auto _ : state) {
    benchmark::DoNotOptimize(keysMissedMost(games, kMissedKeysGames));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_KeysMissedMost)->RangeMultiplier(2)->Range(12500, 100000)->Complexity();

void BM_ReadMissedKeysLine(benchmark::State& state) {
  GameSummary game = gameMissing(static_cast<std::size_t>(state.range(0)));
  // Keys past one character are left out by the writer: keep the line's keys one character each.
  game.missedKeys.resize(std::min<std::size_t>(game.missedKeys.size(), 0x5000));
  const std::string history = std::string(kHistoryHeader) + "\n" + historyLine(game);
  for (auto _ : state) {
    benchmark::DoNotOptimize(readHistory(history));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * history.size()));
}
BENCHMARK(BM_ReadMissedKeysLine)->Arg(5000)->Arg(10000)->Arg(20000);

}  // namespace

BENCHMARK_MAIN();
